/*
 * Passes each event to the listener first, then appends it to the file, if there is one, as a JSON
 * object on its own line.
 */
#include "engine/core/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace varlo {

void Analytics::send(std::string name, AnalyticsEvent::Parameters parameters) {
    const AnalyticsEvent event{std::move(name), std::move(parameters)};
    if (listener) listener(event);
    if (file_.empty()) return;

    nlohmann::json line{{"time", formatSortable(clock_.localNow())}, {"event", event.name}};
    // An int stays a JSON number. Without parameters the line has no "parameters" key.
    for (const auto& parameter : event.parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.first] = value; }, parameter.second);
    // Invalid UTF-8 is replaced, where `dump` would otherwise throw.
    std::ofstream{file_, std::ios::app} << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace varlo
