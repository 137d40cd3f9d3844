// Coroutines on the main loop. A task is eager: it runs up to its first real wait inside the call that starts it.
//
// A coroutine that is a member of an Object belongs to it and is never resumed once the object has gone; whoever awaits
// it is then released with a default result. Take parameters by value, and never make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

namespace detail {

// What the coroutine, its Task handles and the scheduler share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    void Begin(std::coroutine_handle<> frame, Lifeline owner);
    void SuspendUntil(std::function<bool()> ready);
    void SuspendFor(TaskState& awaited);
    void Fail(std::exception_ptr error) { _error = std::move(error); }
    // Frees the coroutine and resumes its waiters.
    void Finish();
    void Cancel();
    // Once a frame: resumes the task if its wait is over, or gives it up if its owner has gone.
    void Poll();
    // At shutdown: frees the coroutine and resumes nobody.
    void Discard();

    bool IsDone() const { return _done; }
    void RethrowError();

private:
    void Schedule();
    void Resume();
    bool IsAbandoned() const { return _cancelled || _owner.HasEnded(); }

    std::coroutine_handle<> _frame;
    Lifeline _owner;
    std::function<bool()> _ready;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    bool _running = false;
    bool _scheduled = false;
    bool _cancelled = false;
    bool _done = false;
    bool _errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};
template <class T>
struct Returns : PromiseBase<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};
template <>
struct Returns<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace detail

// The result type, if any, must be copyable and have a default. A failure is thrown at whoever awaits the task, and
// logged if nobody does. A default-made task is already done.
template <class T = void>
class [[nodiscard]] Task {
public:
    class promise_type : public detail::Returns<T> {
    public:
        promise_type() = default;
        template <IsObject Owner, class... Rest>
        explicit promise_type(Owner& owner, Rest&...) : _owner(LifeOf(&owner)) {}

        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), std::move(_owner));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Finisher : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
                    frame.promise().state->Finish();
                }
            };
            return Finisher{};
        }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }

    private:
        Lifeline _owner;
    };

    Task() = default;

    bool IsDone() const { return !_state || _state->IsDone(); }
    // Lets the task run on with nobody waiting for it.
    void Detach() { _state = nullptr; }
    // Stops the task at the wait it is in, or at its next one.
    void Cancel() {
        if (_state) _state->Cancel();
    }
    // The result of a task that is done.
    T Result() const {
        if (_state) _state->RethrowError();
        if constexpr (!std::is_void_v<T>) return _state && _state->value ? *_state->value : T();
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    template <class>
    friend class TaskSource;
    struct Awaiter;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskResult<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().state->SuspendFor(*task._state);
    }
    T await_resume() const { return task.Result(); }

    Task task;
};

// A task that is completed by hand, to await a callback. Copies share it; if the last copy goes first, the waiters are
// released with a default result.
template <class T = void>
class TaskSource {
public:
    TaskSource() { _state->Begin(nullptr, _keeper->Life()); }

    Task<T> GetTask() const { return Task<T>(_state); }
    // Resumes the waiters inside this call. Only the first completion counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (_state->IsDone()) return;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

private:
    std::shared_ptr<Object> _keeper = std::make_shared<Object>();
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

// Waits until a condition holds. It is tested at once and then once a frame.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> ready) : _ready(std::move(ready)) {}

    bool await_ready() const { return _ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().state->SuspendUntil(std::move(_ready));
    }
    void await_resume() const {}

private:
    std::function<bool()> _ready;
};

WaitUntil NextFrame();
// Real time; never less than a frame.
WaitUntil Delay(int milliseconds);
// Game time; never less than a frame.
WaitUntil WaitForSeconds(float seconds);

template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) co_await task;
}

}  // namespace platform
