#pragma once

#include <utility>

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    template <class U>
    ScopedValue(T& variable, U&& value)
        : m_variable(variable), m_saved(std::exchange(variable, std::forward<U>(value))) {}
    ~ScopedValue() { m_variable = std::move(m_saved); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};

/// Runs an action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() { m_action(); }

    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
};
