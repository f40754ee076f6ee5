#pragma once

namespace kolmatra {

// The two variants of the engine: buried ("E") and in air ("A").
enum class variante_motor { enterrado, aereo };

// The engine's working values of one calculation. The caller owns it and
// may copy the products into its global state; nothing here is stored in
// the record.
struct estado_motor {
  double factor_aplicado = 1.0;    // derating product of the last pass or check
  double factor_aplicado_m = 1.0;  // current-raising product (1 in the check)
  bool error_ct = false;           // the voltage-drop section came out negative
};

}  // namespace kolmatra
