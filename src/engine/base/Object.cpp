/*
 * Counts references and live objects, and keeps one process-wide autorelease pool whose entries
 * each stand for one reference to be dropped by drain().
 */
#include "engine/base/Object.h"

#include <atomic>
#include <cassert>

namespace engine {
namespace {
std::atomic<std::size_t> gLive{0};
std::atomic<std::uint64_t> gNextId{1};
// A function-local static is built on first use, whatever the order of static initialisation.
std::vector<Object*>& pool() {
    static std::vector<Object*> p;
    return p;
}
}  // namespace

Object::Object() : id_(gNextId++) { ++gLive; }
Object::~Object() { --gLive; }

void Object::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

std::size_t Object::liveCount() { return gLive.load(); }

void AutoreleasePool::add(Object* o) { pool().push_back(o); }

void AutoreleasePool::drain() {
    // Releasing may autorelease again; keep going until the pool is empty.
    while (!pool().empty()) {
        std::vector<Object*> batch;
        // Swapped out first, since a destructor run by release() may append to the pool and
        // invalidate this loop.
        batch.swap(pool());
        for (Object* o : batch) o->release();
    }
}

std::size_t AutoreleasePool::pending() { return pool().size(); }

}  // namespace engine
