// Reference counting: the base of every shared object, owning and weak handles, and `create`.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace vaultlark {

template <class T>
class RefPtr;
template <class T>
class WeakPtr;

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    int referenceCount() const { return references_; }

    // The second half of construction, where virtual calls work. `create` drops an object that returns false.
    virtual bool init() { return true; }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() { ++references_; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int references_ = 0;
    std::shared_ptr<bool> alive_;
};

// Keeps an object alive. Converts to and from a plain pointer, which is how objects are passed around.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) static_cast<RefCounted*>(object_)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) static_cast<RefCounted*>(object_)->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Watches an object without keeping it alive: `get` gives none once it is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (object) alive_ = static_cast<RefCounted*>(object)->aliveFlag();
    }

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// Keeps the object alive until the end of the frame.
void autorelease(RefCounted* object);
void drainAutoreleasePool();

// A new object that lives until the end of the frame unless something holds it; none when its `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = new T(std::forward<Args>(args)...);
    if (!static_cast<RefCounted*>(object.get())->init()) return nullptr;
    autorelease(object);
    return object;
}

}  // namespace vaultlark
