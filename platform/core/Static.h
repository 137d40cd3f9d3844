// State that belongs to one run of the game. It is made on first use and torn down with the run, so that a test can
// restart the game inside its own process. There is no other mutable static state.
#pragma once

namespace platform {

namespace detail {
template <class T>
inline T* staticInstance = nullptr;
void AtTearDown(void (*tearDown)());
}  // namespace detail

// The run's one T. Give plain values a struct of their own to tell them apart.
template <class T>
T& Static() {
    if (!detail::staticInstance<T>) [[unlikely]] {
        detail::staticInstance<T> = new T();
        detail::AtTearDown([] {
            delete detail::staticInstance<T>;
            detail::staticInstance<T> = nullptr;
        });
    }
    return *detail::staticInstance<T>;
}

// Destroys every Static, the newest first.
void TearDownStatics();

}  // namespace platform
