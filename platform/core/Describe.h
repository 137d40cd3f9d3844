// Field and enumerator names, listed once per class, for JSON mapping and template binding.
//
//   struct KennelModel : DataModelBase {
//       int cages = 1;
//       DESCRIBE(KennelModel, (), cages)    // inside the class; in brackets the bases whose fields count too
//   };
//   enum class Size { Small, Large };
//   DESCRIBE_ENUM(Size, Small, Large)       // beside the enum; DESCRIBE_NESTED_ENUM inside a class
#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <string_view>

#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace platform {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace detail {
template <template <class...> class List, class... Items, class Visit>
void ForEachOf(List<Items...>, [[maybe_unused]] Visit&& visit) {
    (visit(Items{}), ...);
}
}  // namespace detail

// Calls visit(name, pointer to member) for every listed field of T, those of its listed bases first.
template <class T, class Visit>
void ForEachField([[maybe_unused]] Visit&& visit) {
    using namespace boost::describe;
    if constexpr (Described<T>) {
        detail::ForEachOf(describe_bases<T, mod_any_access>{},
                          [&]<class Base>(Base) { ForEachField<typename Base::type>(visit); });
        detail::ForEachOf(describe_members<T, mod_any_access>{},
                          [&]<class Field>(Field) { visit(Field::name, Field::pointer); });
    }
}

// Empty for a value that has no name.
template <DescribedEnum Enum>
std::string_view EnumName(Enum value) {
    std::string_view name;
    detail::ForEachOf(boost::describe::describe_enumerators<Enum>{}, [&]<class Item>(Item) {
        if (name.empty() && Item::value == value) name = Item::name;
    });
    return name;
}

template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> value;
    detail::ForEachOf(boost::describe::describe_enumerators<Enum>{}, [&]<class Item>(Item) {
        if (name == Item::name) value = Item::value;
    });
    return value;
}

}  // namespace platform
