// Reference-counted base of every engine object, the autorelease pool and Ref<T>.
//
// Factories return autoreleased objects: the pool drops its reference at the end
// of the frame, so an object that nobody retained by then is freed. Whatever holds
// an object outside the node tree holds a Ref<T>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++refs_; }
    void release();
    Object* autorelease();
    unsigned referenceCount() const { return refs_; }
    // Unique for the life of the process (stable ids for tools).
    std::uint64_t objectId() const { return id_; }

    // Engine objects alive in the process (for leak checks).
    static std::size_t liveCount();

private:
    unsigned refs_ = 1;
    std::uint64_t id_;
};

// Holds a reference for as long as it lives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(T* p) {
        if (p != p_) {
            if (p) p->retain();
            T* old = std::exchange(p_, p);
            if (old) old->release();
        }
        return *this;
    }
    Ref& operator=(const Ref& o) { return *this = o.p_; }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(p_, std::exchange(o.p_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { *this = nullptr; }

private:
    T* p_ = nullptr;
};

class AutoreleasePool {
public:
    static void add(Object* o);
    // Drops the pool's references; objects released on the way may add more.
    static void drain();
    static std::size_t pending();
};

// Two-phase creation: construct, run init(args...), and hand the object to the
// autorelease pool, or delete it and give null when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* p = new T();
    if (!p->init(std::forward<Args>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// A plain array of retained objects, in order.
template <class T>
class RefVector {
public:
    void push_back(T* p) { items_.emplace_back(p); }
    void insert(std::size_t i, T* p) { items_.emplace(items_.begin() + i, p); }
    void erase(std::size_t i) { items_.erase(items_.begin() + i); }
    bool eraseObject(T* p) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == p) {
                items_.erase(items_.begin() + i);
                return true;
            }
        return false;
    }
    long indexOf(T* p) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == p) return long(i);
        return -1;
    }
    bool contains(T* p) const { return indexOf(p) >= 0; }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
    T* operator[](std::size_t i) const { return items_[i].get(); }
    T* back() const { return items_.empty() ? nullptr : items_.back().get(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
