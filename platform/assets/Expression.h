// The small formula language of content markup. Values are texts, taken as numbers where an operator needs one.
//
//   1.5  'text'  #RRGGBB  name  ( )  - !  * / %  + -  < <= > >=  == !=  &&  ||  ?:
//   min max abs floor round sqrt pow sin cos (degrees)
//   rand(seed...)      from 0 up to 1, always the same for the same seeds
//   pick(index, list)  that word of the list, wrapping round
//   mix(a, b, t)       a colour between two others
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Gives a variable's value, or null when there is none of that name.
using VariableLookup = std::function<const std::string*(std::string_view)>;

std::string Evaluate(std::string_view expression, const VariableLookup& variables);
// Replaces every ${expression} in the text.
std::string Interpolate(std::string_view text, const VariableLookup& variables);
// Everything is true but "", "0" and "false".
bool IsTrue(std::string_view value);

}  // namespace platform
