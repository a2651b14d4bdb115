// How a layer reaches its part of the running session. The session owns every
// layer's state and binds each part for its lifetime; a layer only ever holds
// this non-owning pointer, so nothing of a run is destroyed by the compiler's
// choice of order at exit. Sessions nest: a session made inside another binds
// its own parts and gives the outer ones back when it ends.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace plat {

template <class State>
class SessionPart {
public:
    // The running session's part; a call outside any session is a fault of
    // the caller, stopped loudly rather than served from a hidden global.
    static State& Get()
    {
        if (!s_current) {
            std::fputs("platform: used outside a session\n", stderr);
            std::abort();
        }
        return *s_current;
    }
    // Null outside any session: for destructors of objects that may outlive it.
    static State* Find() { return s_current; }

    // Binds a part for the binding's lifetime.
    class Binding {
    public:
        explicit Binding(State& state) : m_previous(s_current) { s_current = &state; }
        ~Binding() { s_current = m_previous; }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        State* m_previous;
    };

private:
    inline static State* s_current = nullptr;
};

}  // namespace plat
