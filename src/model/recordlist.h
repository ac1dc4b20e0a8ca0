#pragma once
// An ordered list of records reached by 1-based position. Each record lives
// in its own allocation, so a reference to one stays valid while others are
// added, removed or swapped.
#include "runtime/error.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace model {

template <class T> class RecordList {
    using Slots = std::vector<std::shared_ptr<T>>;

    template <class Ref, class SlotIt> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref> *;
        using reference = Ref;

        Iter() = default;
        explicit Iter(SlotIt it) : m_it(it) {}
        Ref operator*() const { return **m_it; }
        pointer operator->() const { return m_it->get(); }
        Iter &operator++()
        {
            ++m_it;
            return *this;
        }
        Iter operator++(int) { return Iter(m_it++); }
        friend bool operator==(const Iter &a, const Iter &b) { return a.m_it == b.m_it; }

    private:
        SlotIt m_it{};
    };

public:
    using iterator = Iter<T &, typename Slots::const_iterator>;
    using const_iterator = Iter<const T &, typename Slots::const_iterator>;

    std::int32_t Count() const { return static_cast<std::int32_t>(mCol.size()); }

    // Error 9 for a position outside 1 to Count.
    T &Item(std::int32_t position) { return *mCol[slot(position)]; }
    const T &Item(std::int32_t position) const { return *mCol[slot(position)]; }

    // Error 9 for a position outside 1 to Count; the list is then unchanged.
    void Remove(std::int32_t position) { mCol.erase(mCol.begin() + slot(position)); }

    void ClearAll() { mCol.clear(); }

    iterator begin() { return iterator(mCol.cbegin()); }
    iterator end() { return iterator(mCol.cend()); }
    const_iterator begin() const { return const_iterator(mCol.cbegin()); }
    const_iterator end() const { return const_iterator(mCol.cend()); }

protected:
    T &append(T values)
    {
        mCol.push_back(std::make_shared<T>(std::move(values)));
        return *mCol.back();
    }

    std::ptrdiff_t slot(std::int32_t position) const
    {
        if (position < 1 || position > Count())
            rt::raise(rt::ErrSubscriptOutOfRange);
        return position - 1;
    }

    Slots mCol;
};

} // namespace model
