/*
 * Orders, steps and prunes the jobs of the nodes on the stage. A job has ended once its node
 * pointer is null, but it stays listed until `dropEnded` rebuilds the list, so the other passes
 * check for activity first. A batch is a copy, so jobs added while it is stepped wait for a later
 * one.
 */
#include "stage/scene/Scheduler.h"

#include <algorithm>
#include <limits>

namespace vaultlark {
namespace {

std::uint64_t nextStartOrder() {
    static std::uint64_t started = 0;
    return ++started;
}

}  // namespace

Job::Job(Node& node, Kind kind) : node_(&node), kind_(kind), startOrder_(nextStartOrder()) {}

void Job::end() {
    if (!node_) return;
    // The node's list may hold the last reference. With `node_` already cleared, a nested `end`
    // from `onEnded` returns at once.
    const RefPtr<Job> self = this;
    Node& node = *std::exchange(node_, nullptr);
    std::erase(node.jobs_, self);
    onEnded(node);
}

void Scheduler::add(Job& job) {
    jobs_.emplace_back(&job);
}

Scheduler::Batch Scheduler::batch() {
    std::ranges::sort(jobs_, {}, [](const Job* job) { return std::pair(job->kind_, job->startOrder_); });
    return jobs_;
}

void Scheduler::advance(const Batch& batch, double seconds) {
    for (Job* job : batch) {
        if (job->isActive()) job->advance(seconds);
    }
}

void Scheduler::dropEnded() {
    // What a job's callback holds may start new jobs as it is destroyed, so the list is put right first.
    for (Job* job : std::exchange(jobs_, {})) {
        if (job->node_) add(*job);
    }
}

double Scheduler::idleSeconds() const {
    // Infinity is the answer when no job is active.
    double seconds = std::numeric_limits<double>::infinity();
    for (const Job* job : jobs_) {
        if (job->isActive()) seconds = std::min(seconds, job->idleSeconds());
    }
    return std::max(seconds, 0.0);
}

bool Scheduler::hasFiniteJob() const {
    return std::ranges::any_of(jobs_, [](const Job* job) { return job->isActive() && !job->isEndless(); });
}

}  // namespace vaultlark
