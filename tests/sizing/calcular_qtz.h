#pragma once

#include <filesystem>
#include <ostream>

namespace kolmatra {

// The test tool's work: runs "Calcular" on a calculation file as the results
// screen of its kind would (after the screen's opening copies) and writes the
// record back. Each engine message goes on one line of err. Returns 0 with
// results, 1 when the calculation stopped, 2 when a file or the database
// could not be used.
int calcular_qtz(const std::filesystem::path& base_datos, const std::filesystem::path& entrada,
                 const std::filesystem::path& salida, std::ostream& err);

}  // namespace kolmatra
