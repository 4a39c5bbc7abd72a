// The work that nodes do over time, and the list that steps it. For the stage's own use: the game reaches it
// through a node's actions and timers.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

// Sums of frame times fall a hair short of the durations they stand for; this much short counts as reached.
inline constexpr double kTimeToleranceSeconds = 1e-4;

// A timer, or one run of an action. Its node holds it until it ends.
class Job : public RefCounted {
public:
    // Within a frame, all timers come before all actions.
    enum class Kind { Timer, Action };

    Job(Node& node, Kind kind);

    // Neither ended nor paused.
    bool isActive() const { return node_ && !paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    void end();

    virtual void advance(double seconds) = 0;
    virtual double idleSeconds() const = 0;
    virtual bool isEndless() const = 0;

protected:
    // None once the job has ended.
    Node* node() const { return node_; }
    virtual void onEnded(Node& /*node*/) {}

private:
    friend class Node;
    friend class Scheduler;

    Node* node_;
    Kind kind_;
    std::uint64_t startOrder_;
    bool paused_ = false;
};

// The jobs of the nodes that are on the stage.
class Scheduler {
public:
    using Batch = std::vector<RefPtr<Job>>;

    void add(Job& job);
    // The jobs there are now, in the order they are to be advanced.
    Batch batch();
    static void advance(const Batch& batch, double seconds);
    void dropEnded();

    double idleSeconds() const;
    bool hasFiniteJob() const;

private:
    Batch jobs_;
};

}  // namespace vaultlark
