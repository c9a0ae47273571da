#include "Sandbox/Bank/Routes/Pages.h"

#include "Sandbox/Bank/Routes/Pictures.h"

namespace kivo::sandbox {
namespace {

constexpr auto style = R"(
:root { color-scheme: light dark; --page: #fff; --ink: #14201d; --quiet: #5b6865; --field: #eff3f2;
        --accent: #0b7a5c; --on-accent: #fff; --alarm: #c2352b; }
@media (prefers-color-scheme: dark) {
  :root { --page: #1b2120; --ink: #f0f4f3; --quiet: #a3b0ad; --field: #29312f;
          --accent: #45cfa2; --on-accent: #06241b; --alarm: #ff8d84; }
}
* { box-sizing: border-box; }
body { max-width: 430px; margin: 0 auto; padding: 16px 20px; background: var(--page); color: var(--ink);
       font: 15px/1.4 Inter, system-ui, sans-serif; }
header { display: flex; gap: 10px; align-items: center; }
header svg { flex: none; width: 32px; height: 32px; }
h1 { margin: 0; font-size: 18px; line-height: 1.2; }
h2 { margin: 18px 0 4px; font-size: 15px; }
p { margin: 10px 0; color: var(--quiet); }
a { color: var(--accent); }
dl { display: grid; grid-template-columns: auto 1fr; gap: 4px 16px; margin: 14px 0; }
dt { color: var(--quiet); }
dd { margin: 0; font-weight: 600; text-align: right; }
input, button { width: 100%; height: 46px; border: 0; border-radius: 12px; font: inherit; font-weight: 600; }
input { background: var(--field); color: inherit; font-size: 20px; letter-spacing: .3em; text-indent: .3em;
        text-align: center; }
/* The dots already show where the code goes; a caret would cut through them. */
input:placeholder-shown { caret-color: transparent; }
input:focus { outline: 2px solid var(--accent); outline-offset: -2px; }
button { margin-top: 10px; background: var(--accent); color: var(--on-accent); cursor: pointer; }
#decline { height: 36px; margin-top: 4px; background: none; color: var(--accent); }
.problem { margin: 6px 0 0; color: var(--alarm); font-size: 13px; }
.note { font-size: 13px; text-align: center; }
)";

} // namespace

Answer webPage(const std::string& title, const std::string& content)
{
    // The empty icon keeps the engine from asking for /favicon.ico.
    return Answer::html(
        R"(<!doctype html><html lang="ru"><meta charset="utf-8">)"
        R"(<meta name="viewport" content="width=device-width"><link rel="icon" href="data:,">)"
        "<title>"
        + title + "</title><style>" + style + "</style><header>" + *picture("app-online") + "<h1>" + title
        + "</h1></header>" + content + "</html>");
}

std::string codeForm(const std::string& action, const std::string& hiddenName, const std::string& hiddenValue,
                     const std::string& problem)
{
    return R"(<form method="post" action=")" + action + R"("><input type="hidden" name=")" + hiddenName
           + R"(" value=")" + hiddenValue
           + R"("><input id="code" name="code" aria-label="Код из СМС" inputmode="numeric" maxlength="5" )"
             R"(autocomplete="off" placeholder="•••••" required autofocus>)"
           + (problem.empty() ? "" : R"(<p class="problem" role="alert">)" + problem + "</p>")
           + R"(<button id="confirm">Подтвердить</button>)"
             R"(<button id="decline" name="decline" value="yes" formnovalidate>Отказаться</button></form>)";
}

FormOutcome judgeCodeForm(const Message& form, OneTimeCode& code)
{
    if (!form.parameter("decline").empty())
        return FormOutcome::failed;
    if (form.parameter("code") == code.digits)
        return FormOutcome::confirmed;
    return --code.attemptsLeft > 0 ? FormOutcome::tryAgain : FormOutcome::failed;
}

} // namespace kivo::sandbox
