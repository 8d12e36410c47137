#pragma once

#include <firebird/Interface.h>

#include <QString>

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// One status vector per call site; check() turns a failure into db::Error
// with the Firebird codes, SQLSTATE and the readable message, prefixed by what we were doing.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &m_wrapper; }
    void check(const QString& context);
    bool failed() const { return m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS; }

private:
    Firebird::IStatus* m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Releases (or disposes) a Firebird interface when it goes out of scope.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* object) : m_object(object) { }
    ~Ref() { reset(); }
    Ref(Ref&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // For interfaces whose close/commit call already released them.
    void forget() { m_object = nullptr; }
    void reset(T* object = nullptr)
    {
        if (m_object) {
            if constexpr (requires(T* o) { o->release(); })
                m_object->release();
            else
                m_object->dispose();
        }
        m_object = object;
    }

private:
    T* m_object = nullptr;
};

// Ends an interface whose closing call may fail (its transaction or attachment may be gone
// already); a successful close frees it, otherwise it is released.
template <typename T, typename Close>
void closeQuietly(Ref<T>& ref, Close close)
{
    if (!ref)
        return;
    Status status;
    close(ref.get(), &status);
    if (status.failed())
        ref.reset();
    else
        ref.forget();
}

} // namespace db::fb
