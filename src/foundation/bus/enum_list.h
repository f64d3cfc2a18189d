#pragma once

#include <optional>
#include <string_view>

// One list per enumeration makes the enumeration, its value range and its name table, so they can
// never disagree. Saved data and records carry the number, so every entry spells its value:
//
//   #define GAME_CONSTS_SIDE(X) X(Left, 0) X(Right, 1)
//   CRICKET_ENUM(Side, std::int32_t, GAME_CONSTS_SIDE)
//
// used inside namespace GameConsts, gives `enum class Side`, `EnumRange<Side>` (min, max, count),
// `SideCount`, `EnumName(Side)` (the value's own spelling; empty for an unnamed number) and
// `SideFromName(text)`.
namespace GameConsts {

template <class E>
struct EnumRange;

namespace enum_list_detail {

template <int N>
constexpr int Min(const int (&values)[N]) {
    int m = values[0];
    for (int v : values) {
        m = v < m ? v : m;
    }
    return m;
}

template <int N>
constexpr int Max(const int (&values)[N]) {
    int m = values[0];
    for (int v : values) {
        m = v > m ? v : m;
    }
    return m;
}

// True when no value is listed twice.
template <int N>
constexpr bool Distinct(const int (&values)[N]) {
    for (int i = 0; i < N; ++i) {
        for (int j = i + 1; j < N; ++j) {
            if (values[i] == values[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace enum_list_detail

// True when `value` is one of E's values (every listed enumeration is contiguous).
template <class E>
constexpr bool IsDefined(int value) {
    return value >= EnumRange<E>::min && value <= EnumRange<E>::max;
}

// The value spelled `name`, or none.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = EnumRange<E>::min; i <= EnumRange<E>::max; ++i) {
        if (EnumName(static_cast<E>(i)) == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace GameConsts

#define CRICKET_ENUM_MEMBER_(name, value) name = value,
#define CRICKET_ENUM_VALUE_(name, value) value,
#define CRICKET_ENUM_CASE_(name, value) \
    case Enum::name:                    \
        return #name;

#define CRICKET_ENUM(Name, Underlying, LIST)                                         \
    enum class Name : Underlying { LIST(CRICKET_ENUM_MEMBER_) };                     \
    template <>                                                                      \
    struct EnumRange<Name> {                                                         \
        static constexpr int values[] = {LIST(CRICKET_ENUM_VALUE_)};                 \
        static constexpr int count = static_cast<int>(sizeof(values) / sizeof(int)); \
        static constexpr int min = enum_list_detail::Min(values);                    \
        static constexpr int max = enum_list_detail::Max(values);                    \
        static_assert(enum_list_detail::Distinct(values) && max - min + 1 == count,  \
                      #Name " must number its values in a row");                     \
    };                                                                               \
    inline constexpr int Name##Count = EnumRange<Name>::count;                       \
    constexpr std::string_view EnumName(Name value) {                                \
        using Enum = Name;                                                           \
        switch (value) { LIST(CRICKET_ENUM_CASE_) }                                  \
        return {};                                                                   \
    }                                                                                \
    constexpr std::optional<Name> Name##FromName(std::string_view name) {            \
        return EnumFromName<Name>(name);                                             \
    }
