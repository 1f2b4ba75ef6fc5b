/*
 * Parses script lines and carries them out on the running client. Execute trims a line, takes its
 * first word and finds the handler for it in the table that Handlers builds; the handler parses
 * the remaining text, acts through the Context and returns a JSON object whose "ok" tells the
 * outcome, which Execute prints. Bad arguments and failed lookups become such answers too, so the
 * script goes on after them. The wait, frames and until handlers ask the runtime to run frames,
 * and they answer with the game time reached.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "app/ClientRuntime.h"
#include "app/ClientTexts.h"
#include "app/CreatureReport.h"
#include "app/ObjectPaths.h"
#include "app/StopSignals.h"
#include "app/WalkCommands.h"
#include "app/WidgetCommands.h"
#include "economy/ads/LocalRewardedAds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"

using json = nlohmann::ordered_json;
using engine::GameObject;

namespace {

// Narrows the view without copying, so the result is valid only as long as the caller's text.
// Dropping a trailing "\r" lets scripts with Windows line endings work.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows it, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    auto end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// The whole text must be one finite number: "1.5x", "inf" and "nan" are refused, as is a leading
// "+", which from_chars does not take. A refused text may still have changed `out` ("1.5x" leaves
// 1.5 there), so read it only after success.
bool ParseDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

// Three numbers "X Y Z", taken off the front of `rest`.
bool ParsePoint(std::string_view& rest, engine::Vector3& point) {
    // Parsed as doubles first, so that a value beyond the float range is refused before the
    // narrowing cast, which would be undefined for it. On failure `point` is untouched, but the
    // words read so far are already gone from `rest`; pass a copy to try a parse.
    double v[3];
    for (double& d : v)
        if (!ParseDouble(NextWord(rest), d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    point = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    return true;
}

json PointJson(engine::Vector3 p) { return json::array({p.x, p.y, p.z}); }

// The indent of -1 keeps the answer on a single line, and line breaks inside strings come out
// escaped. With the replace handler, invalid UTF-8 in an object name or text becomes a replacement
// character; the default handler would throw.
std::string Line(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json Ok() { return json{{"ok", true}}; }
json Fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Borrowed for the length of one command. Handlers use `out` only for lines that come before the
// answer, as dump does; the answer itself is returned.
struct Context {
    ClientRuntime& runtime;
    std::ostream& out;
};

// Prints a parent before its children, depth first, inactive objects included. Optional fields are
// left out when the object has no such value, so a missing "health" differs from a health of 0.
void DumpObject(const GameObject& g, std::ostream& out) {
    json line;
    line["path"] = PathOf(g);
    line["active"] = g.activeInHierarchy();
    json kinds = json::array();
    // Added by hand and skipped in the loop, so that the transform is listed first and just once.
    kinds.push_back("Transform");
    for (auto* c : g.GetComponents<engine::Component>())
        if (c != static_cast<const engine::Component*>(g.transform())) kinds.push_back(c->TypeName());
    line["components"] = kinds;
    WidgetReport w = DescribeWidgets(g);
    if (w.text) line["text"] = *w.text;
    if (w.shows) line["shows"] = *w.shows;
    if (w.sprite) line["sprite"] = *w.sprite;
    if (w.fill) line["fill"] = *w.fill;
    if (w.color) line["color"] = *w.color;
    const CreatureReport creature = DescribeCreature(g);
    if (creature.health) line["health"] = *creature.health;
    if (creature.dead) line["dead"] = *creature.dead;
    out << Line(line) << "\n";
    const engine::Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i) DumpObject(*t->GetChild(i)->gameObject(), out);
}

// Keeps the stored type beside the value: an int 3 under "level" becomes "level": {"type": "int",
// "value": 3}.
json PrefsObject() {
    json all = json::object();
    for (const auto& e : engine::Prefs::Store().List()) {
        json v;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                v["type"] = std::is_same_v<T, int> ? "int" : std::is_same_v<T, float> ? "float" : "text";
                v["value"] = value;
            },
            e.value);
        all[e.key] = v;
    }
    return json{{"ok", true}, {"prefs", all}};
}

using Handler = std::function<json(Context&, std::string_view args)>;

// How long one command may run frames, for its usage text.
std::string SecondsRange(const ClientRuntime& runtime) {
    // The cast drops the fraction, so the bound shown does not exceed the one accepted: at 60
    // frames a second it reads 16666667.
    return client_texts::kSecondsRange + std::to_string(static_cast<long long>(runtime.maxSeconds())) + ")";
}

json TimeAnswer() { return json{{"ok", true}, {"time", engine::Time::timeAsDouble()}}; }

GameObject* Resolve(Context& c, std::string_view path, std::string& error) {
    return ResolveObject(c.runtime.scene(), path, error);
}

// The table is built on the first call and then reused, so its lambdas capture nothing and get
// their state from the Context. The transparent std::less<> lets Execute look up a string_view
// without making a string.
const std::map<std::string, Handler, std::less<>>& Handlers() {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"tap",
         [](Context& c, std::string_view args) {
             std::string error;
             GameObject* g = Resolve(c, Trim(args), error);
             // Both steps report through the same `error`, and the short circuit keeps the
             // lookup's message when there is no object to tap.
             if (!g || !TapObject(*g, error)) return Fail(error);
             return Ok();
         }},
        {"type",
         [](Context& c, std::string_view args) {
             std::string_view path = NextWord(args);
             std::string error;
             GameObject* g = Resolve(c, path, error);
             // What follows the path is passed on unsplit: spaces inside the text survive, those
             // around it are trimmed, and with no text at all an empty string is typed.
             if (!g || !TypeInto(*g, std::string(args), error)) return Fail(error);
             return Ok();
         }},
        {"stick",
         [](Context&, std::string_view args) {
             double x, y;
             // Declarators in one statement are initialized left to right, so X takes the first
             // word and Y the second. Words left over afterwards are an error.
             std::string_view xs = NextWord(args), ys = NextWord(args);
             if (!ParseDouble(xs, x) || !ParseDouble(ys, y) || !args.empty() || std::fabs(x) > 1 || std::fabs(y) > 1)
                 return Fail(std::string(client_texts::kUsage) + "stick X Y, each in [-1, 1]");
             std::string error;
             if (!SetStick(static_cast<float>(x), static_cast<float>(y), error)) return Fail(error);
             return Ok();
         }},
        {"key",
         [](Context&, std::string_view args) {
             std::string_view name = NextWord(args), state = NextWord(args);
             if (name.empty() || (state != "down" && state != "up") || !args.empty())
                 return Fail(std::string(client_texts::kUsage) + "key NAME down|up");
             std::string error;
             if (!SetKey(std::string(name), state == "down", error)) return Fail(error);
             return Ok();
         }},
        {"wait",
         [](Context& c, std::string_view args) {
             double s;
             // Stays empty both when the text is no number and when FramesFor refuses it, so one
             // check covers the two cases.
             std::optional<long> frames;
             if (ParseDouble(Trim(args), s)) frames = c.runtime.FramesFor(s);
             if (!frames) return Fail(std::string(client_texts::kUsage) + "wait SECONDS" + SecondsRange(c.runtime));
             c.runtime.RunFrames(*frames);
             return TimeAnswer();
         }},
        {"frames",
         [](Context& c, std::string_view args) {
             double n;
             // Checked before the cast to long, which could not represent an arbitrary double.
             // "2.5" and "-1" are refused, while "1e3" is taken as 1000.
             if (!ParseDouble(Trim(args), n) || n < 0 || n != std::floor(n) || n > ClientRuntime::kMaxFrames)
                 return Fail(std::string(client_texts::kUsage) + "frames N" + client_texts::kFramesRange +
                             std::to_string(ClientRuntime::kMaxFrames) + ")");
             c.runtime.RunFrames(static_cast<long>(n));
             return TimeAnswer();
         }},
        {"until",
         [](Context& c, std::string_view args) {
             const std::string usage = std::string(client_texts::kUsage) + client_texts::kUntilUsage;
             std::string_view path = NextWord(args), cond = NextWord(args);
             // Seconds to wait when the command names no limit.
             double limit = 10;
             std::string_view limitText;
             // "text=TEXT" may hold spaces: a trailing number is the time limit only when it
             // stands alone as the last word.
             std::string text;
             engine::Vector3 point;
             std::string other;  // the object to be near, when not a point
             double distance = 0;
             bool wantText = cond.substr(0, 5) == "text=";
             if (wantText) {
                 // The text's first word is in `cond` and the rest in `args`, so they are joined
                 // again with one space; a wider gap after the first word shrinks to one, later
                 // gaps stay.
                 std::string all(cond.substr(5));
                 if (!args.empty()) all.append(" ").append(args);
                 auto sp = all.rfind(' ');
                 double v;
                 // "text=Level up 30" gives the text "Level up" and a limit of 30. "text=30" has
                 // no space, so 30 stays the text. To wait for "Wave 3", add a limit, as in
                 // "text=Wave 3 10"; otherwise the 3 is taken as the limit.
                 if (sp != std::string::npos && ParseDouble(std::string_view(all).substr(sp + 1), v)) {
                     limit = v;
                     all.resize(sp);
                 }
                 text = all;
             } else if (cond == "near") {
                 // Near a point, or near another object wherever it goes.
                 std::string_view ahead = args;
                 // Peeks at the next word through a copy, leaving `args` whole for the real parse.
                 // "near 1 0 2 3 20" reads as the point (1, 0, 2), distance 3 and limit 20; "near
                 // Bear 3" reads as the object Bear and distance 3.
                 double first;
                 if (!ParseDouble(NextWord(ahead), first))
                     other = NextWord(args);
                 else if (!ParsePoint(args, point))
                     return Fail(usage);
                 if (!ParseDouble(NextWord(args), distance) || distance < 0) return Fail(usage);
                 limitText = NextWord(args);
                 if (!args.empty() || (!limitText.empty() && !ParseDouble(limitText, limit))) return Fail(usage);
             } else {
                 limitText = NextWord(args);
                 if ((cond != "shown" && cond != "hidden") || !args.empty() ||
                     (!limitText.empty() && !ParseDouble(limitText, limit)))
                     return Fail(usage);
             }
             // Done after the branches so that default and given limits pass the same range check;
             // a negative limit ends in the usage answer.
             const std::optional<long> maxFrames = c.runtime.FramesFor(limit);
             if (path.empty() || !maxFrames) return Fail(usage + SecondsRange(c.runtime));
             std::string p(path);
             auto find = [&]() {
                 // Looked up afresh for each check, because frames run in between and may create
                 // or destroy the object; no pointer is kept across them.
                 std::string ignored;
                 return ResolveObject(c.runtime.scene(), p, ignored);
             };
             auto holds = [&]() {
                 GameObject* g = find();
                 if (cond == "shown") return g && g->activeInHierarchy();
                 // A path that resolves to nothing counts as hidden, so a destroyed object meets
                 // the condition. So does a bare name that several active objects share, since it
                 // does not resolve either.
                 if (cond == "hidden") return !g || !g->activeInHierarchy();
                 if (!g) return false;
                 if (cond == "near") {
                     std::string ignored;
                     const GameObject* to = other.empty() ? nullptr : ResolveObject(c.runtime.scene(), other, ignored);
                     // A missing target means not near yet, so the wait goes on until it appears
                     // or time runs out. Resolving it at each check also follows a target that
                     // moves.
                     if (!other.empty() && !to) return false;
                     const engine::Vector3 there = to ? WorldPositionOf(*to) : point;
                     return static_cast<double>(engine::Vector3::Distance(WorldPositionOf(*g), there)) <= distance;
                 }
                 // The whole text must match exactly, and an object without a text never does.
                 auto w = DescribeWidgets(*g);
                 return w.text && *w.text == text;
             };
             if (!c.runtime.RunUntil(holds, *maxFrames)) {
                 // std::to_string writes six decimals, so the default limit reads "timed out after
                 // 10.000000 s".
                 json j = Fail(std::string(client_texts::kTimedOut) + std::to_string(limit) + " s");
                 j["time"] = engine::Time::timeAsDouble();
                 // Where it got to, so that a walk that fell short shows how far.
                 if (GameObject* g = find(); g && cond == "near") j["position"] = PointJson(WorldPositionOf(*g));
                 return j;
             }
             return TimeAnswer();
         }},
        {"goto",
         [](Context& c, std::string_view args) {
             std::string_view path = NextWord(args);
             engine::Vector3 target;
             std::string error;
             // A copy for the trial parse below, so that `args` is still complete if the point
             // form is read afterwards. A lone word is taken as an object name even when it is a
             // number: "goto Hero 5" looks for an object named 5.
             std::string_view point = args;
             if (const std::string_view other = Trim(args);
                 !path.empty() && !other.empty() && other.find(' ') == std::string_view::npos &&
                 !ParsePoint(point, target)) {
                 // goto PATH OBJECT: to where another object stands now.
                 GameObject* to = Resolve(c, other, error);
                 if (!to) return Fail(error);
                 // Sampled once: if the other object moves later, the target does not follow it,
                 // unlike in `until PATH near OBJECT`.
                 target = WorldPositionOf(*to);
             } else if (path.empty() || !ParsePoint(args, target) || !args.empty()) {
                 return Fail(std::string(client_texts::kUsage) + client_texts::kGotoUsage);
             }
             // Resolved after the target, so a bad target is reported first. The answer carries
             // the point handed back in `destination`, not the one asked for. This handler runs no
             // frames; `until` with near waits for the arrival.
             GameObject* g = Resolve(c, path, error);
             engine::Vector3 destination;
             if (!g || !WalkTo(*g, target, destination, error)) return Fail(error);
             return json{{"ok", true}, {"destination", PointJson(destination)}};
         }},
        {"position",
         [](Context& c, std::string_view args) {
             std::string error;
             GameObject* g = Resolve(c, Trim(args), error);
             if (!g) return Fail(error);
             return json{{"ok", true}, {"position", PointJson(WorldPositionOf(*g))}};
         }},
        {"dump",
         [](Context& c, std::string_view args) {
             args = Trim(args);
             if (args.empty()) {
                 // Object lines go straight to the output while the answer is returned and printed
                 // later, so the "ok" line marks the end of the listing.
                 for (auto* root : c.runtime.scene().roots()) DumpObject(*root->gameObject(), c.out);
                 return Ok();
             }
             std::string error;
             GameObject* g = Resolve(c, args, error);
             if (!g) return Fail(error);
             DumpObject(*g, c.out);
             return Ok();
         }},
        {"text",
         [](Context& c, std::string_view args) {
             std::string error;
             GameObject* g = Resolve(c, Trim(args), error);
             if (!g) return Fail(error);
             auto w = DescribeWidgets(*g);
             if (!w.text) return Fail(client_texts::kNoWidget + std::string(Trim(args)));
             json answer{{"ok", true}, {"text", *w.text}};
             if (w.shows) answer["shows"] = *w.shows;
             return answer;
         }},
        {"shown",
         [](Context& c, std::string_view args) {
             std::string error;
             GameObject* g = Resolve(c, Trim(args), error);
             // An object that cannot be found is an error here, whereas `until PATH hidden`
             // accepts it.
             if (!g) return Fail(error);
             return json{{"ok", true}, {"shown", g->activeInHierarchy()}};
         }},
        {"prefs", [](Context&, std::string_view) { return PrefsObject(); }},
        // The next rewarded video: watched to its reward, or closed before it.
        {"ad",
         [](Context&, std::string_view args) {
             const std::string_view how = Trim(args);
             if (how != "watch" && how != "close") return Fail(std::string(client_texts::kUsage) + client_texts::kAdUsage);
             LocalRewardedAds* ads = LocalRewardedAds::instance.get();
             // Tested after the argument, so a wrong word gets the usage answer even in a scene
             // without an ads object.
             if (!ads) return Fail(client_texts::kNoAdsStandIn);
             ads->QueueVideo(how == "watch" ? engine::AdShowOutcome::Watched() : engine::AdShowOutcome::ClosedEarly());
             return Ok();
         }},
        {"screenshot",
         [](Context& c, std::string_view args) {
             // Takes the whole remainder, so a file name may contain spaces.
             const std::string path(Trim(args));
             if (path.empty()) return Fail(std::string(client_texts::kUsage) + client_texts::kScreenshotUsage);
             std::string error;
             if (!c.runtime.Screenshot(path, error)) return Fail(error);
             return Ok();
         }},
    };
    return handlers;
}

}  // namespace

bool ScriptRunner::Execute(const std::string& rawLine) {
    // `rest`, `command` and the handler's arguments are views into `rawLine`, which therefore has
    // to stay unchanged until the handler returns.
    std::string_view rest = Trim(rawLine);
    if (rest.empty() || rest.front() == '#') return true;
    std::string_view command = NextWord(rest);
    if (command == "quit") {
        // Handled outside the table because it must also end the loop in RunAll. Shutting down
        // before answering means that whoever reads the answer knows the preferences were flushed.
        runtime_.Shutdown();
        out_ << Line(Ok()) << std::endl;
        return false;
    }
    Context c{runtime_, out_};
    const auto& handlers = Handlers();
    auto it = handlers.find(command);
    json answer = it == handlers.end() ? Fail(client_texts::kUnknownCommand + std::string(command)) : it->second(c, rest);
    // std::endl flushes, so a program driving the client through a pipe gets this answer before it
    // sends the next command.
    out_ << Line(answer) << std::endl;
    return true;
}

void ScriptRunner::RunAll(std::istream& in) {
    std::string line;
    // The stop signal is tested before reading, so no further line is taken once it came, while
    // the command under way still gets its answer. A last line without a line break is run too.
    while (!StopSignals::Received() && std::getline(in, line))
        if (!Execute(line)) return;
}
