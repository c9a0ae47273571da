#pragma once

#include "Platform/Http/HttpMessage.h"
#include "Platform/Json/Json.h"

#include <exception>

namespace kivo {

struct EncoderError : std::exception {
    /// The numbers are those that `RequestOptions::excludedCodes` names.
    enum class Code { missingUrl = 0, encodingFailed = 2 };

    explicit EncoderError(Code errorCode)
        : code(errorCode)
    {
    }

    const char* what() const noexcept override
    {
        return code == Code::missingUrl ? "Url == nil" : "Encoding failed";
    }

    Code code;
};

/// Both encoders throw `EncoderError`, and leave a "Content-Type" that the request already has.
namespace JSONParameterEncoder {
void encode(HttpRequest& request, const json::Value& parameters);
}

namespace URLParameterEncoder {
/// Replaces the query of the request's address. There must be at least one parameter.
void encode(HttpRequest& request, const json::Value& parameters);
} // namespace URLParameterEncoder

} // namespace kivo
