// What `talact --help` and `talact --version` print.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talact {

// The text for "--help" or "--version" given alone; nothing for any other command line, which
// means a run.
std::optional<std::string> AnswerInformationRequest(const std::vector<std::string>& words);

}  // namespace talact
