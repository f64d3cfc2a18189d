#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace foundation_detail {

// The qualified C++ name of T ("GameEvents::UI::TeamSelectionEvent"), read at compile time from the
// compiler's function signature, so no run-time type information is needed.
template <class T>
constexpr std::string_view RawSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
constexpr std::string_view ExtractTypeName() {
    constexpr std::string_view sig = RawSignature<T>();
#if defined(__clang__)
    constexpr std::string_view prefix = "T = ";
    constexpr std::string_view suffix = "]";
#else
    constexpr std::string_view prefix = "with T = ";
    constexpr std::string_view suffix = ";";
#endif
    constexpr std::size_t start = sig.find(prefix) + prefix.size();
    constexpr std::size_t stopSemi = sig.find(suffix, start);
    constexpr std::size_t stop = stopSemi == std::string_view::npos ? sig.rfind(']') : stopSemi;
    return sig.substr(start, stop - start);
}

template <class T>
struct TypeNameHolder {
    static constexpr std::string_view view = ExtractTypeName<T>();
    static constexpr auto storage = [] {
        std::array<char, view.size() + 1> out{};
        for (std::size_t i = 0; i < view.size(); ++i) {
            out[i] = view[i];
        }
        return out;
    }();
};

}  // namespace foundation_detail

// Full qualified name of a type, without RTTI.
template <class T>
constexpr std::string_view QualifiedTypeName() {
    using Holder = foundation_detail::TypeNameHolder<T>;
    return std::string_view(Holder::storage.data(), Holder::view.size());
}
