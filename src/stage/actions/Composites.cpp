// The actions that wait, call, or run other actions.
#include <algorithm>
#include <limits>

#include "stage/actions/Actions.h"

namespace vaultlark {
namespace {

// Builds larger actions out of smaller ones by passing leftover time along. A part's advance
// returns the seconds it did not need, or a negative number while it is still running; a sequence
// gives the rest to its next part, a spawn reports the smallest rest, and a repeat spends it on
// another round. Composite keeps the list of running parts and counts stops, because a callback
// may stop or restart the whole during an advance.
class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    double idleSeconds() const override { return remainingSeconds(); }

private:
    void update(Node& /*target*/, float /*progress*/) override {}
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node& /*target*/) override {}
    // Uses no time, so whatever follows in a sequence runs in the same frame.
    double advance(Node& target, double seconds) override {
        effect_(target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

// An action made of parts, any of which may stop or restart the whole while it is being advanced.
class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts) {
        for (Action* part : parts) {
            if (part) parts_.emplace_back(part);
        }
    }

    void stop(Node& target) final {
        ++stops_;
        // The list is emptied before the parts are told, so a nested stop finds nothing left to
        // stop twice.
        for (Action* part : std::exchange(running_, {})) part->stop(target);
    }
    bool isEndless() const override { return std::ranges::any_of(parts_, &Action::isEndless); }
    double idleSeconds() const final {
        // The shortest wait wins: delays of 2 s and 5 s give 2, and a part that is not just
        // waiting gives 0.
        double seconds = running_.empty() ? 0 : std::numeric_limits<double>::infinity();
        for (const Action* part : running_) seconds = std::min(seconds, part->idleSeconds());
        return seconds;
    }

protected:
    const std::vector<RefPtr<Action>>& parts() const { return parts_; }
    const std::vector<Action*>& running() const { return running_; }
    // Changes when the run that is being advanced is over.
    unsigned stops() const { return stops_; }

    void startPart(Action& part, Node& target) {
        running_.push_back(&part);
        part.start(target);
    }

    // Like `advance`; a part that has stopped the whole does not count as done.
    double advancePart(Action& part, Node& target, double seconds) {
        const unsigned stopsBefore = stops_;
        const double left = part.advance(target, seconds);
        // The counter also catches a stop followed by a restart, when running_ is filled again and
        // would look untouched.
        if (left < 0 || stops_ != stopsBefore) return kStillRunning;
        std::erase(running_, &part);
        part.stop(target);
        return left;
    }

private:
    std::vector<RefPtr<Action>> parts_;
    std::vector<Action*> running_;
    unsigned stops_ = 0;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    // Starts the first part alone; each later one starts when its predecessor is done.
    void start(Node& target) override {
        index_ = 0;
        if (!parts().empty()) startPart(*parts().front(), target);
    }

    double advance(Node& target, double seconds) override {
        while (index_ < parts().size()) {
            // With a 0.5 s delay and then a call, a delay that reaches 0.6 s passes 0.1 to the
            // call, which returns it whole.
            seconds = advancePart(*parts()[index_], target, seconds);
            if (seconds < 0) break;
            if (++index_ < parts().size()) startPart(*parts()[index_], target);
        }
        return seconds;
    }

private:
    std::size_t index_ = 0;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void start(Node& target) override {
        for (Action* part : parts()) startPart(*part, target);
    }

    double advance(Node& target, double seconds) override {
        const unsigned stopsBefore = stops();
        double left = seconds;
        // Works on a copy, as advancePart erases finished parts from the list.
        for (Action* part : std::vector(running())) {
            // Any part still running makes the minimum negative. Parts with 0.3 and 0.1 s left
            // over give 0.1, set by the longest one.
            left = std::min(left, advancePart(*part, target, seconds));
            if (stops() != stopsBefore) break;
        }
        return left;
    }
};

class RepeatForever : public Composite {
public:
    using Composite::Composite;

    void start(Node& target) override {
        roundIsNew_ = true;
        for (Action* part : parts()) startPart(*part, target);
    }

    double advance(Node& target, double seconds) override {
        // A 0.1 s action in a 0.25 s frame runs two full rounds and gets 0.05 s into the third. If
        // the part stops the whole, the negative result ends the loop.
        while (!running().empty()) {
            const bool wholeRound = std::exchange(roundIsNew_, false);
            const double left = advancePart(*running().front(), target, seconds);
            if (left < 0) break;
            start(target);
            // A round that takes no time would never use the frame up, so it runs once a frame.
            if (wholeRound && left >= seconds) break;
            seconds = left;
        }
        return kStillRunning;
    }

    bool isEndless() const override { return true; }

private:
    bool roundIsNew_ = true;
};

}  // namespace

namespace act {

IntervalAction* delay(float seconds) {
    return create<Delay>(seconds);
}

Action* call(Callback callback) {
    // An empty callback is accepted and does nothing when its turn comes.
    return create<Instant>([callback = std::move(callback)](Node& /*target*/) {
        if (callback) callback();
    });
}

Action* removeSelf() {
    return create<Instant>([](Node& target) { target.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& actions) {
    return create<Sequence>(actions);
}

Action* spawn(const std::vector<Action*>& actions) {
    return create<Spawn>(actions);
}

Action* repeatForever(Action* action) {
    return create<RepeatForever>(std::vector{action});
}

Action* after(float seconds, Callback callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

}  // namespace act
}  // namespace vaultlark
