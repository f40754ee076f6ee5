// Timings of "Calcular" on the shipped database: one full calculation
// buried and in air with the database open and warm, the sweep of the
// tests as one run, and the first calculation after opening the database.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "barrido.h"
#include "calculation/decimal.h"
#include "sizing/calcular.h"

namespace kolmatra {
namespace {

using pruebas::caso_barrido;
using pruebas::juego_factores;

// Every criterion runs: ampacity, short-circuit, and the voltage drop with
// its check at conductor temperature stepping up from the ampacity solution.
caso_barrido caso_enterrado() {
  // Type 7, directly buried; copper XLPE multi-conductor, three-phase.
  return {{7, 21, 0}, 1, 2, 1, 80, {4500, 0.5}, {250, 5, 0.10}, juego_factores::defecto};
}

caso_barrido caso_aereo() {
  // Type 9, on a wall; copper XLPE single-core, three-phase.
  return {{9, 20, 41}, 3, 1, 1, 80, {4500, 0.5}, {250, 5, 0.10}, juego_factores::defecto};
}

const bd_dis_cable& bd_caliente() {
  static const auto bd = std::make_unique<bd_dis_cable>(KOLMATRA_BD);
  return *bd;
}

void correr(benchmark::State& state, const caso_barrido& caso) {
  const bd_dis_cable& bd = bd_caliente();
  const calculo_bt base = pruebas::registro_barrido(bd, caso);
  const variante_motor v = variante_de(base);
  {
    // The case must reach every criterion, or the figure says less.
    calculo_bt r = base;
    copiar_factores_cdt(r, v);
    registro_mensajes m;
    estado_motor e;
    if (calcular(r, bd, m, v, e).desenlace != desenlace_calculo::resultados || e.error_ct ||
        r.numero(campo::secc_ctc) == 0.0 || r.numero(campo::secc_cdt_temp) == 0.0)
      throw std::logic_error("the benchmark case does not run every criterion: " + caso.descripcion() +
                             (m.mensajes.empty() ? "" : ": " + m.mensajes[0]) + " secc " +
                             std::to_string(r.numero(campo::seccion)) + " ct " +
                             std::to_string(r.numero(campo::secc_ct)) + " temp " +
                             std::to_string(r.numero(campo::secc_cdt_temp)));
  }
  // Each run starts from the record as the screens left it; assigning it
  // over the same record reuses its text buffers, as a screen's record does.
  calculo_bt r = base;
  for (auto _ : state) {
    r = base;
    copiar_factores_cdt(r, v);
    registro_mensajes m;
    estado_motor e;
    benchmark::DoNotOptimize(calcular(r, bd, m, v, e));
  }
}

void calcular_enterrado(benchmark::State& state) { correr(state, caso_enterrado()); }
void calcular_aereo(benchmark::State& state) { correr(state, caso_aereo()); }

// What the loop above spends outside the engine: putting the record back.
void copiar_registro(benchmark::State& state) {
  const calculo_bt base = pruebas::registro_barrido(bd_caliente(), caso_enterrado());
  calculo_bt r = base;
  for (auto _ : state) {
    r = base;
    benchmark::DoNotOptimize(r);
  }
}

void barrido(benchmark::State& state) {
  const bd_dis_cable& bd = bd_caliente();
  long ejecuciones = 0;
  for (auto _ : state) {
    ejecuciones = 0;
    pruebas::recorrer_barrido(bd, [&](const caso_barrido& caso) {
      calculo_bt r = pruebas::registro_barrido(bd, caso);
      const variante_motor v = variante_de(r);
      copiar_factores_cdt(r, v);
      registro_mensajes m;
      estado_motor e;
      benchmark::DoNotOptimize(calcular(r, bd, m, v, e));
      ++ejecuciones;
    });
  }
  state.counters["ejecuciones"] = static_cast<double>(ejecuciones);
  state.counters["por_ejecucion"] =
      benchmark::Counter(static_cast<double>(ejecuciones),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Start-up: open the database and run the first calculation, every table
// read from the file.
void primer_calculo(benchmark::State& state) {
  const calculo_bt base = pruebas::registro_barrido(bd_caliente(), caso_enterrado());
  const variante_motor v = variante_de(base);
  for (auto _ : state) {
    const bd_dis_cable bd(KOLMATRA_BD);
    calculo_bt r = base;
    copiar_factores_cdt(r, v);
    registro_mensajes m;
    estado_motor e;
    benchmark::DoNotOptimize(calcular(r, bd, m, v, e));
  }
}

// The rounding every stored number goes through: products of currents and
// factors to 2 and 4 decimals.
void redondear_productos(benchmark::State& state) {
  double i = 80.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(redondear(i * 0.77 * 0.77, 2));
    benchmark::DoNotOptimize(redondear(i / 0.77, 4));
    i += 0.01;
  }
}

BENCHMARK(redondear_productos);
BENCHMARK(calcular_enterrado)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(calcular_aereo)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(copiar_registro);
BENCHMARK(barrido)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(primer_calculo)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kolmatra

BENCHMARK_MAIN();
