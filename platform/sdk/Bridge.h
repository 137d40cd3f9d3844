// The way to the SDK and back: calls by class and method name, answers as named messages to a scene object.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace platform {

// An object on the SDK's side. Its class lists the methods that may be called.
class BridgeObject : public Object {
public:
    // Throws for an unknown method, or for arguments or a result of the wrong kind.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args... args) {
        [[maybe_unused]] const Value result = Invoke(method, {Value(std::move(args))...});
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
    }

protected:
    // Args are the kinds of the method's arguments.
    template <class... Args, class Function>
    void Expose(const std::string& method, Function function) {
        _methods[method] = [function](const std::vector<Value>& values) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) -> Value {
                if constexpr (std::is_void_v<std::invoke_result_t<Function, Args...>>) {
                    function(std::get<Args>(values.at(I))...);
                    return {};
                } else {
                    return function(std::get<Args>(values.at(I))...);
                }
            }(std::index_sequence_for<Args...>{});
        };
    }

private:
    using Value = std::variant<std::monostate, bool, int, double, std::string>;

    Value Invoke(const std::string& method, const std::vector<Value>& arguments);

    OrderedMap<std::string, std::function<Value(const std::vector<Value>&)>> _methods;
};

class Bridge {
public:
    // The one object of an SDK class, as its static method "Instance" gives it. Throws for an unknown class.
    static Ref<BridgeObject> Instance(const std::string& className);
    // Delivered to OnMessage of the named scene object at the start of the next frame, never inside a call.
    static void SendMessage(std::string objectName, std::string message, std::string payload);
};

}  // namespace platform
