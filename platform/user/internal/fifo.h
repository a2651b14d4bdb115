// A first-in first-out queue on one vector: taking from the front moves an
// index, and the room stays when the queue empties, so a steady flow of
// messages allocates nothing once the queue has held its largest batch.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace plat {

template <class T>
class Fifo {
public:
    using iterator = typename std::vector<T>::iterator;

    bool empty() const { return m_head == m_items.size(); }
    std::size_t size() const { return m_items.size() - m_head; }
    T& front() { return m_items[m_head]; }
    iterator begin() { return m_items.begin() + std::ptrdiff_t(m_head); }
    iterator end() { return m_items.end(); }

    void push_back(T item) { m_items.push_back(std::move(item)); }
    void push_front(T item)
    {
        if (m_head > 0) {
            m_items[--m_head] = std::move(item);
            return;
        }
        m_items.push_back(std::move(item));
        std::rotate(m_items.begin(), m_items.end() - 1, m_items.end());
    }
    void pop_front()
    {
        ++m_head;
        // The taken part goes once it is the larger half, so that a queue
        // that never empties does not grow.
        if (empty())
            clear();
        else if (m_head > kCompactAfter && m_head * 2 > m_items.size())
            Compact();
    }
    void erase(iterator at)
    {
        m_items.erase(at);
        if (empty())
            clear();
    }
    template <class Predicate>
    void erase_if(Predicate predicate)
    {
        m_items.erase(std::remove_if(begin(), end(), predicate), end());
        if (empty())
            clear();
    }
    void clear()
    {
        m_items.clear();
        m_head = 0;
    }

private:
    static constexpr std::size_t kCompactAfter = 64;

    void Compact()
    {
        m_items.erase(m_items.begin(), begin());
        m_head = 0;
    }

    std::vector<T> m_items;
    std::size_t m_head = 0;
};

}  // namespace plat
