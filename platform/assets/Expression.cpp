/*
 * Computes formulas straight from their text, without building a tree. Choice, Binary and Operand
 * call each other from the loosest binding to the tightest, and each takes what it has read off
 * the front of the shared rest, so the order of the calls is the order of the text. Since parsing
 * is evaluating, both branches of a choice and both sides of a logical operator are computed, and
 * an error in either fails the formula. Interpolate hands the formulas inside a longer text to
 * Evaluate one by one.
 */
#include "platform/assets/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "platform/core/Parse.h"
#include "platform/core/Random.h"

namespace platform {
namespace {

using Value = std::string;
using Arguments = std::span<const Value>;

double Number(const Value& value) { return Parse<double>(value); }

// Rounded to six places, so that 0.1 * 3 is "0.3" and whole results can be used as integers.
Value Of(double number) { return fmt::format("{}", std::round(number * 1e6) / 1e6 + 0.0); }
Value Of(bool truth) { return truth ? "1" : "0"; }

// Compared as numbers when both sides are numbers, so "1.0" equals "1"; otherwise the texts must
// match exactly.
bool AreEqual(const Value& left, const Value& right) {
    const auto a = TryParseNumber<double>(left), b = TryParseNumber<double>(right);
    return a && b ? *a == *b : left == right;
}

// Quotes leave no trace in a value, so '2' + '3' is "5", while 'a' + 1 is "a1".
Value Add(const Value& left, const Value& right) {
    const auto a = TryParseNumber<double>(left), b = TryParseNumber<double>(right);
    return a && b ? Of(*a + *b) : left + right;
}

Value Rand(Arguments seeds) {
    std::uint64_t state = 0;
    for (const Value& seed : seeds) {
        // The comma closes each seed, so that (1, 23) and (12, 3) run through different letters:
        // "1,23," and "12,3,". Each letter is mixed into the state left by the one before, so the
        // order of the seeds matters.
        for (const char letter : seed + ",") state = RandomStream(state + static_cast<unsigned char>(letter)).Next();
    }
    return Of(static_cast<double>(state % 1'000'000) / 1e6);
}

Value Pick(Arguments arguments) {
    const auto words = SplitWords(arguments[1]);
    if (words.empty()) throw Error("pick from an empty list");
    const std::ptrdiff_t count = std::ssize(words);
    // The remainder of a negative number is negative in C++, hence the second step. With three
    // words, index -1 gives -1, then 2, the last word; index 4.7 is floored to 4 and gives 1, the
    // second word.
    return Value(words[(ToInt(std::floor(Number(arguments[0]))) % count + count) % count]);
}

Value Mix(Arguments arguments) {
    const Color color = Lerp(Parse<Color>(arguments[0]), Parse<Color>(arguments[1]), Parse<float>(arguments[2]));
    // Clamped first, so that a channel never needs more than two digits: 0.5 becomes 128, written
    // as 80.
    const auto level = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a));
}

struct Function {
    std::string_view name;
    std::size_t arity;  // 0 for any
    Value (*apply)(Arguments);
};

// The entries index their arguments without a check. Call compares the count with the arity before
// it applies them, so an entry's arity has to match what it reads.
constexpr Function Functions[] = {
    {"min", 2, [](Arguments a) { return Of(std::min(Number(a[0]), Number(a[1]))); }},
    {"max", 2, [](Arguments a) { return Of(std::max(Number(a[0]), Number(a[1]))); }},
    {"abs", 1, [](Arguments a) { return Of(std::abs(Number(a[0]))); }},
    {"floor", 1, [](Arguments a) { return Of(std::floor(Number(a[0]))); }},
    {"round", 1, [](Arguments a) { return Of(std::round(Number(a[0]))); }},
    {"sqrt", 1, [](Arguments a) { return Of(std::sqrt(Number(a[0]))); }},
    {"pow", 2, [](Arguments a) { return Of(std::pow(Number(a[0]), Number(a[1]))); }},
    {"sin", 1, [](Arguments a) { return Of(std::sin(glm::radians(Number(a[0])))); }},
    {"cos", 1, [](Arguments a) { return Of(std::cos(glm::radians(Number(a[0])))); }},
    {"rand", 0, Rand},
    {"pick", 2, Pick},
    {"mix", 3, Mix},
};

struct Operator {
    std::string_view sign;
    // A higher number binds tighter. Choice starts at 1, the lowest in the table.
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// A sign stands before those that begin it.
constexpr Operator Operators[] = {
    {"||", 1, [](const Value& a, const Value& b) { return Of(IsTrue(a) || IsTrue(b)); }},
    {"&&", 2, [](const Value& a, const Value& b) { return Of(IsTrue(a) && IsTrue(b)); }},
    // An ampersand or a less-than sign has to be escaped in XML; "and" and a swapped comparison need not.
    {"or ", 1, [](const Value& a, const Value& b) { return Of(IsTrue(a) || IsTrue(b)); }},
    {"and ", 2, [](const Value& a, const Value& b) { return Of(IsTrue(a) && IsTrue(b)); }},
    {"==", 3, [](const Value& a, const Value& b) { return Of(AreEqual(a, b)); }},
    {"!=", 3, [](const Value& a, const Value& b) { return Of(!AreEqual(a, b)); }},
    {"<=", 4, [](const Value& a, const Value& b) { return Of(Number(a) <= Number(b)); }},
    {">=", 4, [](const Value& a, const Value& b) { return Of(Number(a) >= Number(b)); }},
    {"<", 4, [](const Value& a, const Value& b) { return Of(Number(a) < Number(b)); }},
    {">", 4, [](const Value& a, const Value& b) { return Of(Number(a) > Number(b)); }},
    {"+", 5, Add},
    {"-", 5, [](const Value& a, const Value& b) { return Of(Number(a) - Number(b)); }},
    {"*", 6, [](const Value& a, const Value& b) { return Of(Number(a) * Number(b)); }},
    {"/", 6, [](const Value& a, const Value& b) { return Of(Number(a) / Number(b)); }},
    {"%", 6, [](const Value& a, const Value& b) { return Of(std::fmod(Number(a), Number(b))); }},
};

// Evaluates while it parses, by precedence climbing.
class Evaluator {
public:
    // Neither the text nor the lookup is copied, so both must outlive the evaluator.
    Evaluator(std::string_view text, const VariableLookup& variables) : _rest(text), _variables(variables) {}

    Value Whole() {
        Value value = Choice();
        // Text left over means that two values stand side by side, as in "1 2", or that a bracket
        // closes too often.
        if (!Trim(_rest).empty()) throw Error("unexpected \"{}\"", _rest);
        return value;
    }

private:
    Value Choice() {
        Value condition = Binary(1);
        if (!Accept("?")) return condition;
        Value yes = Choice();
        Expect(":");
        // Calling Choice again lets choices be chained: a ? b : c ? d : e is read as a ? b : (c ?
        // d : e).
        Value no = Choice();
        return IsTrue(condition) ? yes : no;
    }

    Value Binary(int lowest) {
        Value left = Operand();
        for (;;) {
            const auto next = std::ranges::find_if(Operators, [&](const Operator& op) { return Sees(op.sign); });
            // Sees has taken nothing but blanks, so the sign is still there for the caller that
            // accepts a lower precedence.
            if (next == std::end(Operators) || next->precedence < lowest) return left;
            Expect(next->sign);
            // One level higher on the right makes equal operators group from the left: in 8 - 3 -
            // 2 the inner call returns 3 at the second minus, so 5 - 2 follows. In 2 + 3 * 4 the
            // inner call takes the product, 12, before the sum is made.
            left = next->apply(left, Binary(next->precedence + 1));
        }
    }

    Value Operand() {
        // A sign in front applies to the next operand alone, so !a == b means (!a) == b.
        if (Accept("-")) return Of(-Number(Operand()));
        if (Accept("!")) return Of(!IsTrue(Operand()));
        if (Accept("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Blanks inside the quotes are kept. Without a closing quote this takes all the rest,
            // and Expect then reports the quote as missing.
            Value text(Take(_rest.find('\'')));
            Expect("'");
            return text;
        }
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; };
        // The failed Accept calls above have already skipped the blanks before the word.
        const std::string_view word = Take(std::ranges::find_if_not(_rest, inWord) - _rest.begin());
        if (word.empty()) throw Error("a value is missing");
        // Anything that does not begin with a letter is a literal, such as 1.5 or a colour with
        // its #. It is not checked here: a malformed number fails when an operator needs it as
        // one.
        if (!std::isalpha(static_cast<unsigned char>(word[0])) || word == "true" || word == "false") return Value(word);
        // The bracket decides between a function and a variable, so a variable may share a
        // function's name.
        if (Accept("(")) return Call(word);
        if (const std::string* value = _variables(word)) return *value;
        throw Error("unknown variable \"{}\"", word);
    }

    Value Call(std::string_view name) {
        std::vector<Value> arguments;
        // The first argument is read before any comma is looked for, so a call needs at least one,
        // even where the arity is 0.
        do {
            arguments.push_back(Choice());
        } while (Accept(","));
        Expect(")");
        const auto function = std::ranges::find(Functions, name, &Function::name);
        if (function == std::end(Functions)) throw Error("unknown function \"{}\"", name);
        if (function->arity && function->arity != arguments.size()) {
            throw Error("{} takes {} arguments", name, function->arity);
        }
        return function->apply(arguments);
    }

    std::string_view Take(std::size_t length) {
        // A length past the end, npos included, is cut to what is left. The result is a view into
        // the original text and stays valid when the rest moves on.
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }
    bool Sees(std::string_view sign) {
        Take(_rest.find_first_not_of(' '));
        return _rest.starts_with(sign);
    }
    // Sees must come first: it skips the blanks, so that Take removes the sign and not a part of
    // them.
    bool Accept(std::string_view sign) { return Sees(sign) && !Take(sign.size()).empty(); }
    void Expect(std::string_view sign) {
        if (!Accept(sign)) throw Error("\"{}\" is missing", sign);
    }

    std::string_view _rest;
    const VariableLookup& _variables;
};

}  // namespace

std::string Evaluate(std::string_view expression, const VariableLookup& variables) {
    try {
        return Evaluator(expression, variables).Whole();
    } catch (const Error& error) {
        // Names the whole formula, since the message inside may quote just a word of it.
        throw Error("in \"{}\": {}", expression, error.what());
    }
}

std::string Interpolate(std::string_view text, const VariableLookup& variables) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
        // The first closing brace ends the formula, so a formula cannot contain one, not even in
        // quotes.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw Error("in \"{}\": a closing brace is missing", text);
        result += text.substr(0, open);
        result += Evaluate(text.substr(open + 2, close - open - 2), variables);
        // Goes on behind the brace, so a "${" in a computed value is not expanded again. In
        // "a${1+1}b" the formula is "1+1", the result so far is "a2", and "b" remains.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Looks at the text and not at the number, so a literal "0.00" is true.
bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace platform
