/*
 * Draws the bank's icons as SVG text from a fixed table and serves them through a catch-all GET
 * route. The handler cuts a name out of the request path, looks it up through the same function
 * that other code can call directly, and answers 404 when the table has no such name. Nothing here
 * changes after start-up, so concurrent requests need no lock.
 */
#include "Sandbox/Bank/Routes/Pictures.h"
#include "Sandbox/Bank/Routes/Routes.h"

namespace kivo::sandbox {
namespace {

/// A white line drawing on a rounded tile of 48 units, shaded from one colour to another.
struct Tile {
    const char* from;
    const char* to;
    const char* drawing;
};

constexpr auto mountains = R"(<path d="M10 33l10-17 7 11.5 4-6.5 7 12z"/>)";
constexpr auto card = R"(<rect x="11" y="15" width="26" height="18" rx="3.5"/><path d="M11 21h26M16 28h5"/>)";
constexpr auto wallet =
    R"(<rect x="12" y="16" width="24" height="18" rx="3.5"/><path d="M16 16l13-4 1 4M36 22h-6a3 3 0 0 0 0 6h6"/>)";
constexpr auto lamp = R"(<path d="M19 12h10l5 13H14zM24 25v11M18 36h12M30 25v4"/>)";
constexpr auto arrows = R"(<path d="M14 19h20l-5-5M34 29H14l5 5"/>)";
constexpr auto percent =
    R"(<path d="M32 15L16 33"/><circle cx="17.5" cy="17.5" r="3.5"/><circle cx="30.5" cy="30.5" r="3.5"/>)";
constexpr auto quarter =
    R"(<circle cx="24" cy="24" r="11"/><path d="M24 13v11h11a11 11 0 0 0-11-11z" fill="#fff"/>)";

const std::map<std::string, Tile> tiles = {
    {"account", {"#5a6b8c", "#323f5c", wallet}},
    {"app-beta", {"#9a6cf0", "#5f36bd", mountains}},
    {"app-lite", {"#43b4e8", "#1a6fc0", mountains}},
    {"app-online", {"#22b888", "#0a6b56", mountains}},
    {"bank", {"#22b888", "#0a6b56", mountains}},
    {"banner-creditCard", {"#9a6cf0", "#5f36bd", percent}},
    {"banner-debitCard", {"#22b888", "#0a6b56", card}},
    {"banner-sbp", {"#43b4e8", "#1a6fc0", arrows}},
    {"card-amber", {"#f2b141", "#d1741a", card}},
    {"card-blue", {"#5c8df2", "#2f4cb8", card}},
    {"card-green", {"#22b888", "#0a6b56", card}},
    {"instalments", {"#22b888", "#0a6b56", quarter}},
    {"instalments-off", {"#9aa6a3", "#6c7875", quarter}},
    {"merchant", {"#f7a23e", "#de5a35", lamp}},
};

Answer servePicture(Call& call)
{
    call.requireNoCredentials();
    const auto& path = call.message.path;
    // The name is what lies between the leading slash and the last dot: in "/card-blue.svg" the
    // dot is at 10, so substr(1, 9) gives "card-blue". A path without the ending skips the lookup.
    const auto drawn = path.ends_with(".svg") ? picture(path.substr(1, path.rfind('.') - 1)) : std::nullopt;
    if (!drawn)
        return Answer::html("No such picture", 404);
    return {.body = *drawn, .contentType = "image/svg+xml"};
}

} // namespace

std::optional<std::string> picture(const std::string& name)
{
    const auto found = tiles.find(name);
    if (found == tiles.end())
        return std::nullopt;
    const auto& tile = found->second;
    // One unit of the 48 by 48 viewBox is four pixels at the default size of 192. The group sets
    // white strokes and no fill, so a shape that is to be filled must say so itself. The piece
    // with url(#shade) needs the svg delimiter, because the )" inside it would end a plain raw
    // string.
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 48 48">)"
               R"(<defs><linearGradient id="shade" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color=")")
           + tile.from + R"("/><stop offset="1" stop-color=")" + tile.to
           + R"svg("/></linearGradient></defs><rect width="48" height="48" rx="12" fill="url(#shade)"/>)svg"
             R"(<g fill="none" stroke="#fff" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round">)"
           + tile.drawing + "</g></svg>";
}

Routes pictureRoutes()
{
    // The host is named because the default is the gateway, for which dispatch demands the common
    // headers.
    return {{Endpoint::picture, "GET", "/*", servePicture, Host::pictures}};
}

} // namespace kivo::sandbox
