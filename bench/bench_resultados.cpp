// Timings of the results screens offscreen, on the shipped database and
// the staged program folder: opening a screen for a stored calculation,
// and building the filled report document ready for its preview.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTextDocument>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/contexto.h"
#include "barrido.h"
#include "platform/rutas.h"
#include "results/informe.h"
#include "results/pantalla_resultados.h"
#include "results/valores_informe.h"
#include "sizing/calcular.h"

namespace kolmatra {
namespace {

const std::filesystem::path carpeta = KOLMATRA_PROGRAM_DIR;

// A buried calculation with every criterion, calculated and then kept as a
// file would give it back.
contexto& contexto_guardado() {
  static contexto ctx;
  static std::unique_ptr<bd_dis_cable> bd;
  if (!bd) {
    bd = std::make_unique<bd_dis_cable>(KOLMATRA_BD);
    ctx.bd = bd.get();
    ctx.estado.directorio_p = carpeta;
    const pruebas::caso_barrido caso{
        {7, 21, 0}, 1, 2, 1, 80, {4500, 0.5}, {250, 5, 0.10}, pruebas::juego_factores::defecto};
    calculo_bt& r = ctx.calculo.crear_desde(pruebas::registro_barrido(*bd, caso));
    const auto cable = bd->cable(caso.cable);
    r.fijar_texto(campo::imagen, texto_utf8(carpeta / "archivos" / "Fotos_BT" / cable->imagen));
    r.fijar_texto(campo::imagen_p, texto_utf8(carpeta / "archivos" / "Fotos_BT" / "Min" / cable->imagen));
    r.fijar_texto(campo::imagen_l, texto_utf8(carpeta / "archivos" / "Leye_BT" / cable->imagen_leye));
    registro_mensajes m;
    estado_motor e;
    copiar_factores_cdt(r, variante_motor::enterrado);
    if (calcular(r, *bd, m, variante_motor::enterrado, e).desenlace != desenlace_calculo::resultados)
      throw std::logic_error("the benchmark case does not calculate");
    ctx.estado.existente = true;
    ctx.estado.existente_calc = true;
  }
  return ctx;
}

// "Abrir Cálculo" after the file is read: the screen made, shown and drawn.
void abrir_pantalla_guardada(benchmark::State& state) {
  contexto& ctx = contexto_guardado();
  for (auto _ : state) {
    auto* p = new pantalla_resultados(ctx, nullptr, variante_motor::enterrado);
    p->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(p->grab());
    delete p;
  }
}

// "Informe" up to the preview: named values, legend and personal.txt read,
// the layout filled with its pictures and laid out on its pages.
void preparar_informe_relleno(benchmark::State& state) {
  contexto& ctx = contexto_guardado();
  pantalla_resultados pantalla(ctx, nullptr, variante_motor::enterrado);
  const calculo_bt& r = ctx.calculo.registro();
  for (auto _ : state) {
    const valores_informe v = construir_valores_informe(r, pantalla.textos(), variante_motor::enterrado,
                                                        leer_entrada_informe(r, carpeta));
    std::string error;
    const auto doc = preparar_informe(carpeta, variante_motor::enterrado, v, error);
    if (!doc) throw std::runtime_error(error);
    benchmark::DoNotOptimize(doc->pageCount());
  }
}

BENCHMARK(abrir_pantalla_guardada)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(preparar_informe_relleno)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kolmatra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
