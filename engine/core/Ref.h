#pragma once
// Intrusive reference counting. A Ref is kept alive by the Handles that point at it;
// the scene graph holds its children through Handles, so game code never deletes nodes.
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { ++refs_; }
    void release() const
    {
        if (--refs_ == 0)
            delete this;
    }
    int referenceCount() const { return refs_; }

private:
    mutable int refs_ = 0;
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) { grab(); }
    Handle(const Handle& other) : object_(other.object_) { grab(); }
    Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U> Handle(const Handle<U>& other) : object_(other.get()) { grab(); }
    ~Handle() { drop(); }

    Handle& operator=(Handle other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    void grab() const
    {
        if (object_)
            object_->retain();
    }
    void drop()
    {
        if (object_)
            std::exchange(object_, nullptr)->release();
    }
    T* object_ = nullptr;
};

// The one way to make a counted object: make<Sprite>(...).
template <class T, class... Args> Handle<T> make(Args&&... args)
{
    return Handle<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U> Handle<T> handle_cast(const Handle<U>& from)
{
    return Handle<T>(dynamic_cast<T*>(from.get()));
}

} // namespace engine
