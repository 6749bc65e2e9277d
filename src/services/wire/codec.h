#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/wire/messages.h"

namespace varlo::wire {

/// MessagePack.
std::string encode(const Request& request);
std::string encode(const Response& response);

/// Nothing unless every field is there, of its type and in its range, every text is UTF-8, and no more follows.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Response> decodeResponse(std::string_view bytes);
/// The id of a request that is sound as far as this version can tell, but of a kind beyond those that it reads, as a
/// later device may send; nothing for any other.
std::optional<int> idOfUnknownRequest(std::string_view bytes);

/// Nothing when `text` is not UTF-8.
std::optional<std::u32string> codePointsOf(std::string_view text);

}  // namespace varlo::wire
