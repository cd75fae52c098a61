#pragma once

// The driver's answers that are more than "{}".

#include <nlohmann/json_fwd.hpp>

namespace quimbo {

class Driver;

nlohmann::json sceneReport(Driver& driver);
nlohmann::json boardReport(Driver& driver);
nlohmann::json logReport(Driver& driver);
nlohmann::json assetsReport(Driver& driver);
nlohmann::json statsReport(Driver& driver);
nlohmann::json chooseReport(Driver& driver);

} // namespace quimbo
