// A node's actions and timers.
#include <algorithm>

#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"
#include "stage/scene/Scheduler.h"

namespace vaultlark {
namespace {

// A repeating timer makes up for slow frames, but doesn't answer a stall with a burst.
constexpr double kMaxBacklogSeconds = 0.1;

class ActionRun : public Job {
public:
    ActionRun(Node& node, Action& action) : Job(node, Kind::Action), action_(&action) {}

    const Action* action() const { return action_; }

    void advance(double seconds) override {
        // The scheduler steps only active jobs, so there is a node here. A result of zero or more
        // means that the action is over; if a callback has ended the run meanwhile, `end` does
        // nothing.
        if (action_->advance(*node(), seconds) >= 0) end();
    }
    double idleSeconds() const override { return action_->idleSeconds(); }
    bool isEndless() const override { return action_->isEndless(); }

private:
    // Reached both when the action finishes and when it is stopped early.
    void onEnded(Node& node) override { action_->stop(node); }

    RefPtr<Action> action_;
};

class Timer : public Job {
public:
    Timer(Node& node, std::string key, float seconds, bool repeats)
        : Job(node, Kind::Timer), key_(std::move(key)), interval_(seconds), repeats_(repeats) {}

    const std::string& key() const { return key_; }
    void setCallback(Callback callback) { callback_.set(std::move(callback)); }

    void advance(double seconds) override {
        // The cap bounds the catching up: at an interval of 0.05, a stall of 0.3 counts as 0.15
        // and the callback runs three times.
        elapsed_ = std::min(elapsed_ + seconds, interval_ + kMaxBacklogSeconds);
        // Checked each round, as the callback may end or pause the timer.
        while (isActive() && elapsed_ >= interval_ - kTimeToleranceSeconds) {
            elapsed_ = std::max(elapsed_ - interval_, 0.0);
            // Ended before the call, so the callback can schedule the same key and get a new
            // timer.
            if (!repeats_) end();
            callback_();
            // An interval of 0 would otherwise satisfy the loop forever.
            if (interval_ <= kTimeToleranceSeconds) return;
        }
    }
    double idleSeconds() const override { return interval_ - elapsed_; }
    bool isEndless() const override { return repeats_; }

private:
    std::string key_;
    double interval_;
    bool repeats_;
    double elapsed_ = 0;
    Slot<> callback_;
};

// A list of its own, since ending a job changes the node's.
std::vector<RefPtr<ActionRun>> actionRuns(const std::vector<RefPtr<Job>>& jobs) {
    std::vector<RefPtr<ActionRun>> runs;
    for (Job* job : jobs) {
        if (auto* run = dynamic_cast<ActionRun*>(job)) runs.emplace_back(run);
    }
    return runs;
}

Timer* findTimer(const std::vector<RefPtr<Job>>& jobs, std::string_view key) {
    for (Job* job : jobs) {
        auto* timer = dynamic_cast<Timer*>(job);
        if (timer && timer->key() == key) return timer;
    }
    return nullptr;
}

}  // namespace

void Node::addJob(Job* job) {
    jobs_.emplace_back(job);
    // Off the stage the node just keeps the job; `enter` hands it to the scheduler.
    if (running_) director().scheduler_->add(*job);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Made before the earlier run ends, since the new run's reference keeps the action alive if
    // the old one held the last. The earlier run may belong to another node, so starting an action
    // here stops it there.
    Job* run = create<ActionRun>(*this, *action);
    if (Job* earlier = action->run_.get()) earlier->end();
    action->run_ = run;
    // Registered before `start`, so that stopping the action from there finds its run.
    addJob(run);
    action->start(*this);
    return action;
}

void Node::stopAction(Action* action) {
    for (ActionRun* run : actionRuns(jobs_)) {
        if (run->action() == action) run->end();
    }
}

void Node::stopActionByTag(int tag) {
    for (ActionRun* run : actionRuns(jobs_)) {
        if (run->action()->tag() == tag) run->end();
    }
}

void Node::stopAllActions() {
    for (ActionRun* run : actionRuns(jobs_)) run->end();
}

bool Node::hasActions() const {
    return !actionRuns(jobs_).empty();
}

void Node::pauseActions() {
    // The flag sits on the run, so an action that is started over is no longer paused.
    for (ActionRun* run : actionRuns(jobs_)) run->setPaused(true);
}

void Node::resumeActions() {
    for (ActionRun* run : actionRuns(jobs_)) run->setPaused(false);
}

void Node::setTimer(std::string key, float seconds, bool repeats, Callback callback) {
    Timer* timer = findTimer(jobs_, key);
    // For a pending key, the new `seconds` and `repeats` are both ignored: a one-shot timer
    // rescheduled through `schedule` stays one-shot.
    if (!timer) {
        timer = create<Timer>(*this, std::move(key), seconds, repeats);
        addJob(timer);
    }
    timer->setCallback(std::move(callback));
}

void Node::scheduleOnce(std::string key, float delaySeconds, Callback callback) {
    setTimer(std::move(key), delaySeconds, false, std::move(callback));
}

void Node::schedule(std::string key, float intervalSeconds, Callback callback) {
    setTimer(std::move(key), intervalSeconds, true, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    if (Timer* timer = findTimer(jobs_, key)) timer->end();
}

bool Node::isScheduled(std::string_view key) const {
    return findTimer(jobs_, key) != nullptr;
}

}  // namespace vaultlark
