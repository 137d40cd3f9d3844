// A finite-state machine that belongs to an owner of class T and holds one instance of each of its state classes.
#pragma once

#include "framework/fsm/FsmBase.h"
#include "platform/core/Clock.h"

namespace framework {

template <class T>
class Fsm;
// What states see of their machine.
template <class T>
using IFsm = Fsm<T>;

// One state of a machine. OnInit runs as the machine is created, OnEnter and OnLeave at the two
// ends of each stay, OnUpdate once per machine update while the state is current, and OnDestroy at
// shutdown. Each hook receives the machine, so this base keeps no pointer to it.
template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual void OnInit(IFsm<T>&) {}
    virtual void OnEnter(IFsm<T>&) {}
    virtual void OnUpdate(IFsm<T>&) {}
    virtual void OnLeave(IFsm<T>&) {}
    virtual void OnDestroy(IFsm<T>&) {}

protected:
    template <std::derived_from<FsmState> TState>
    static void ChangeState(IFsm<T>& fsm) {
        fsm.ChangeState(typeid(TState));
    }
    static void ChangeState(IFsm<T>& fsm, const std::type_info& stateType) { fsm.ChangeState(stateType); }
};

// Goes from Create through Start and any number of ChangeState calls to Shutdown. Update does
// nothing before Start or once the owner has gone.
template <class T>
class Fsm final : public FsmBase {
public:
    using State = std::shared_ptr<FsmState<T>>;

    static std::shared_ptr<Fsm> Create(std::string name, T* owner, const std::vector<State>& states) {
        if (!owner) throw Error("FSM owner is invalid.");
        if (states.empty()) throw Error("FSM states is invalid.");
        const auto fsm = Spawn<Fsm>(std::move(name), *owner);
        // Before OnInit, so that states see a live machine: ChangeState enters no state while
        // Destroyed() is true.
        fsm->Revive();
        for (const State& state : states) {
            if (!state) throw Error("FSM states is invalid.");
            if (fsm->HasState(ClassOf(*state))) {
                throw Error("FSM '{}' state '{}' is already exist.", fsm->FullName(),
                            TypeUtility::FullName(ClassOf(*state)));
            }
            // Added before its OnInit, which can therefore find this state and those listed
            // earlier, but not later ones.
            fsm->_states.push_back(state);
            state->OnInit(*fsm);
        }
        return fsm;
    }

    // For Create.
    Fsm(std::string name, T& owner)
        : FsmBase(TypeNamePair(typeid(T), std::move(name))), _owner(&owner), _ownerLife(LifeOf(&owner)) {}

    // Null once the machine, or an owner that is an Object, has been destroyed.
    T* Owner() const { return _ownerLife.HasEnded() ? nullptr : _owner; }
    int FsmStateCount() const { return static_cast<int>(_states.size()); }
    bool Running() const { return _current != nullptr; }
    State CurrentState() const { return _current; }
    // Seconds of game time.
    float CurrentStateTime() const { return _currentStateTime; }

    template <std::derived_from<FsmState<T>> TState>
    void Start() {
        Start(typeid(TState));
    }
    void Start(const std::type_info& stateType) {
        if (Running()) throw Error("FSM is running, can not start again.");
        Enter(Require(stateType, "start state"));
    }

    template <std::derived_from<FsmState<T>> TState>
    bool HasState() const {
        return HasState(typeid(TState));
    }
    bool HasState(const std::type_info& stateType) const { return GetState(stateType) != nullptr; }
    template <std::derived_from<FsmState<T>> TState>
    std::shared_ptr<TState> GetState() const {
        return std::static_pointer_cast<TState>(GetState(typeid(TState)));
    }
    // Compares exact classes: asking for a base class does not find a state derived from it. The
    // static cast in the typed overload relies on this.
    State GetState(const std::type_info& stateType) const {
        const auto found =
            std::ranges::find_if(_states, [&](const State& each) { return ClassOf(*each) == stateType; });
        return found == _states.end() ? nullptr : *found;
    }
    std::vector<State> GetAllStates() const { return _states; }
    // Empties results first.
    void GetAllStates(std::vector<State>& results) const { results.assign(_states.begin(), _states.end()); }

private:
    // ChangeState is private, so states ask for a transition through the protected helpers of
    // FsmState.
    friend FsmState<T>;

    // FsmState has virtual methods, so typeid gives the class of the object itself.
    static const std::type_info& ClassOf(const FsmState<T>& state) { return typeid(state); }

    State Require(const std::type_info& stateType, std::string_view action) const {
        if (State state = GetState(stateType)) return state;
        throw Error("FSM '{}' can not {} '{}' which is not exist.", FullName(), action,
                    TypeUtility::FullName(stateType));
    }

    // States are called through copies of their pointers: one may destroy its own machine.
    void Enter(State state) {
        // Time and state are set before OnEnter, so that it may already change to another state.
        _currentStateTime = 0;
        _current = state;
        state->OnEnter(*this);
    }

    void ChangeState(const std::type_info& stateType) {
        if (!Running()) throw Error("Current state is invalid.");
        // Looked up before OnLeave: an unknown class throws and the current state stays as it was.
        const State next = Require(stateType, "change state to");
        CurrentState()->OnLeave(*this);
        // OnLeave may have shut the machine down, and then nothing is entered.
        if (!Destroyed()) Enter(next);
    }

    void Update() override {
        if (!Running() || !Owner()) return;
        // Added before OnUpdate: with frames of 0.02 s, the first OnUpdate after OnEnter reads
        // 0.02, not 0.
        _currentStateTime += Clock::DeltaTime();
        CurrentState()->OnUpdate(*this);
    }

    void Shutdown() override {
        // The hooks run while the owner pointer and the states are still set; the fields are
        // emptied after them.
        if (Running()) CurrentState()->OnLeave(*this);
        for (const State& state : GetAllStates()) state->OnDestroy(*this);
        _owner = nullptr;
        _states.clear();
        _current = nullptr;
        _currentStateTime = 0;
        // Last, because it makes Destroyed() true and clears the named data that the hooks may
        // still read.
        FsmBase::Shutdown();
    }

    T* _owner;
    Lifeline _ownerLife;
    std::vector<State> _states;
    State _current;
    float _currentStateTime = 0;
};

}  // namespace framework
