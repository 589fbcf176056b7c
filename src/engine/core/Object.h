#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Base of everything that is shared by counting references. A new object starts with one reference,
// which make() hands to the autorelease pool: whoever wants it past the end of the frame keeps a Ref.
// Counts are not atomic; objects belong to the GL thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++m_references; }
    void release();
    // Gives up one reference when the pool is next drained, at the end of the frame.
    void autorelease();
    // Keeps the object until the end of the frame, whoever lets go of it meanwhile.
    void holdForFrame();
    int referenceCount() const { return m_references; }

    static void drainPool();
    static int liveCount();

private:
    int m_references = 1;
    int m_timesPooled = 0;
};

// An owning pointer to an Object. It converts to and from the plain pointer, which never owns.
// T may be incomplete wherever the Ref is only declared, read or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : m_pointer(pointer), m_object(pointer) { hold(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (m_object)
            m_object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

private:
    void hold()
    {
        if (m_object)
            m_object->retain();
    }
    void swap(Ref& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

// Constructs a T from the arguments and hands it to the pool. For objects whose making cannot fail.
template <class T, class... Args>
T* pooled(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// The body of every static create(): a pooled T on which init(args...) succeeded, or null.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = pooled<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
