// The sweep over the shipped database: every run of "Calcular" that the
// input screens can lead to, for a grid of loads and data, ends in results or
// in a clear stop, and its results keep the invariants of the final choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "barrido.h"
#include "sizing/calcular.h"
#include "sizing/despacho_ampacidad.h"
#include "sizing/escala_secciones.h"
#include "sizing/formulas.h"
#include "sizing/motor.h"

namespace kolmatra {
namespace {

using pruebas::caso_barrido;

constexpr int fragmentos = 8;
constexpr double tolerancia = 1e-6;

const bd_dis_cable& bd_enviada() {
  static const auto bd = std::make_unique<bd_dis_cable>(KOLMATRA_BD);
  return *bd;
}

bool en(const std::vector<double>& lista, double s) {
  return std::any_of(lista.begin(), lista.end(), [s](double x) { return std::abs(x - s) < 1e-9; });
}

// The RBT minimum of the final section, as the driver must apply it.
double minimo_rbt(const calculo_bt& r, const bd_dis_cable& bd, variante_motor v) {
  const bool cobre = r.empieza_por(campo::conduc, "C");
  const auto fila = bd.instalacion(r.entero(campo::inst1));
  double m = fila ? (cobre ? fila->secc_min_cu : fila->secc_min_al) : 0.0;
  if (m == 0.0) m = !cobre ? 16.0 : v == variante_motor::enterrado ? 6.0 : 0.0;
  return m;
}

double total(const calculo_bt& r, campo s, campo n) { return r.numero(s) * r.entero(n); }

// Collects the failures of one check and prints the first few in full.
class fallos {
 public:
  void anotar(const std::string& control, const caso_barrido& caso, const std::string& detalle = "") {
    if (++cuenta_[control] <= 5)
      ADD_FAILURE() << control << ": " << caso.descripcion() << (detalle.empty() ? "" : ": ") << detalle;
  }
  void resumen() const {
    for (const auto& [control, n] : cuenta_) ADD_FAILURE() << control << ": " << n << " ejecuciones fallan";
  }

 private:
  std::map<std::string, int> cuenta_;
};

struct resumen_barrido {
  long ejecuciones = 0;
  long resultados = 0;
  long detenidos = 0;
  long caida_negativa = 0;
  long minimo_aplicado = 0;
  std::map<std::string, long> motivos;
  std::map<std::string, std::string> ejemplos;
};

void comprobar(const caso_barrido& caso, fallos& f, resumen_barrido& resumen) {
  const bd_dis_cable& bd = bd_enviada();
  calculo_bt r = pruebas::registro_barrido(bd, caso);
  const variante_motor v = variante_de(r);
  copiar_factores_cdt(r, v);
  const calculo_bt antes = r;

  registro_mensajes mensajes;
  estado_motor estado;
  const resultado_calculo res = calcular(r, bd, mensajes, v, estado);
  ++resumen.ejecuciones;

  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto& def = campos_calculo_bt()[i];
    if (def.tipo == tipo_campo::numero && !std::isfinite(r.numero(static_cast<campo>(i))))
      f.anotar("campo no finito", caso, std::string(def.nombre));
  }
  for (const std::string& m : mensajes.mensajes)
    if (m.empty()) f.anotar("mensaje vacío", caso);

  if (res.desenlace == desenlace_calculo::detenido) {
    ++resumen.detenidos;
    if (mensajes.mensajes.empty()) {
      f.anotar("detenido sin mensaje", caso);
    } else {
      const std::string& m = mensajes.mensajes.back();
      if (!resumen.motivos[m]++) resumen.ejemplos[m] = caso.descripcion();
    }
    // Stopped: the record as before the run, its results cleared.
    calculo_bt esperado = antes;
    borrar_resultados(esperado);
    if (!(r == esperado)) f.anotar("detenido con el registro cambiado", caso);
    if (res.textos.secc_final != texto_no_calculado || res.textos.mostrar_int_max)
      f.anotar("detenido con resultados a la vista", caso);
    return;
  }

  ++resumen.resultados;
  // The driver's only message with results is the drop criterion's.
  if (!mensajes.mensajes.empty() && !estado.error_ct)
    f.anotar("mensaje con resultados sin caida negativa", caso, mensajes.mensajes[0]);
  if (estado.error_ct) ++resumen.caida_negativa;

  const auto cable = bd.cable(caso.cable);
  const double maxima = secc_max_permitida(*cable, caso.uni_tri, caso.tipo_cor);
  const auto clave = despachar_ampacidad(r, *cable, v).clave;
  std::vector<double> candidatas;
  if (clave)
    for (const fila_ampacidad& fa : bd.candidatas(*clave)) candidatas.push_back(fa.seccion);
  const std::vector<double> escala(escala_secciones.begin(), escala_secciones.end());
  const std::vector<double> disponibles = bd.secciones_disponibles();
  auto de_la_lista = [&](double s) { return en(candidatas, s) || en(escala, s) || en(disponibles, s); };

  // Ampacity: a row of the candidate list within both bounds, carrying the
  // design current raised by the current multipliers.
  const double s_int = r.numero(campo::seccion);
  const int n_int = r.entero(campo::n_circuint);
  if (!en(candidatas, s_int)) f.anotar("sección por intensidad fuera de la lista", caso);
  if (s_int > maxima + tolerancia || s_int > seccion_tope)
    f.anotar("sección por intensidad sobre la máxima del cable", caso);
  if (n_int < 1 || n_int > max_conductores_fase) f.anotar("conductores por intensidad fuera de 1 a 20", caso);
  double m = 1.0;
  for (campo c : {campo::co_rec, campo::co_ins})
    if (r.numero(c) != 0.0) m *= r.numero(c);
  const double admisible = r.numero(campo::intmax) * n_int;
  if (admisible + 0.005 * n_int + tolerancia < caso.intensidad * m)
    f.anotar("intensidad admisible bajo la de cálculo", caso, std::to_string(admisible) + " A");

  // Short-circuit: n × S carries I √t / K.
  const bool con_corto = caso.corto.int_corto != 0.0;
  if (con_corto) {
    const double s = r.numero(campo::secc_ctc);
    const int n = r.entero(campo::n_circucc);
    const auto k = constante_cortocircuito(r.texto(campo::conduc), r.texto(campo::aisla));
    const double requerida = caso.corto.int_corto * std::sqrt(caso.corto.tiempo_dis) / *k;
    if (!de_la_lista(s)) f.anotar("sección por cortocircuito fuera de la lista", caso);
    if (s > maxima + tolerancia) f.anotar("sección por cortocircuito sobre la máxima", caso);
    if (n < 1 || n > max_conductores_fase) f.anotar("conductores por cortocircuito fuera de 1 a 20", caso);
    if (s * n + tolerancia < requerida) f.anotar("cortocircuito no cubierto", caso);
  } else if (r.numero(campo::secc_ctc) != 0.0) {
    f.anotar("sección por cortocircuito sin datos", caso);
  }

  // Voltage drop: the section found keeps the drop within the permitted one
  // at the cable's conductivity, which no working temperature of 25 °C or
  // more can raise.
  const bool con_caida = caso.caida.longitud != 0.0;
  if (con_caida && !estado.error_ct) {
    const double s = r.numero(campo::secc_ct);
    const int n = r.entero(campo::n_circuct);
    if (!de_la_lista(s)) f.anotar("sección por caida fuera de la lista", caso);
    if (s > maxima + tolerancia) f.anotar("sección por caida sobre la máxima", caso);
    if (n < 1 || n > max_conductores_fase) f.anotar("conductores por caida fuera de 1 a 20", caso);
    if (s > 0.0 && n > 0) {
      const bool trif = caso.tipo_cor == 1;
      double i = r.numero(campo::intensidad);
      if (r.numero(campo::co_rec) != 0.0) i *= r.numero(campo::co_rec);
      const double cos = *leer_cosenofi(r.texto(campo::cosenofi));
      const double gamma = r.numero(campo::conductividad);
      const double l = r.numero(campo::longitud_linea);
      const double x = r.numero(campo::reactancia);
      const double caida = trif ? formula_ct_trifasica(l, i, cos, gamma, s, x, n)
                                : formula_ct_monofasica(l, i, cos, gamma, s, x, n);
      if (caida > r.numero(campo::caida_tension) + 1e-9)
        f.anotar("caida no cumplida", caso, std::to_string(caida) + " V");
    }
  } else if (r.numero(campo::secc_ct) != 0.0 || r.entero(campo::n_circuct) != 0) {
    f.anotar("sección por caida sin criterio", caso);
  }

  // Final choice: the largest total, raised to the RBT minimum.
  const double s_final = r.numero(campo::seccion_final);
  const int n_final = r.entero(campo::n_circu_f);
  const double t_final = s_final * n_final;
  const double criterios[] = {total(r, campo::seccion, campo::n_circuint),
                              total(r, campo::secc_ctc, campo::n_circucc),
                              total(r, campo::secc_ct, campo::n_circuct)};
  for (double t : criterios)
    if (t_final + tolerancia < t) f.anotar("total final bajo un criterio", caso);
  if (n_final < 1 || n_final > max_conductores_fase) f.anotar("conductores finales fuera de 1 a 20", caso);
  if (!de_la_lista(s_final)) f.anotar("sección final fuera de la lista", caso);
  if (!estado.error_ct) {
    const double minimo = minimo_rbt(r, bd, v);
    if (s_final + tolerancia < minimo) f.anotar("sección final bajo el mínimo RBT", caso);
    if (res.textos.mostrar_rbt) ++resumen.minimo_aplicado;
  } else if (res.textos.mostrar_rbt) {
    f.anotar("mínimo RBT tras caida negativa", caso);
  }
  if (res.textos.secc_final != texto_seccion(s_final)) f.anotar("texto de la sección final", caso);

  // "Calcular" again on the record it left, as when the results screen is
  // opened anew, finds the same solution: nothing of the first run leaks in.
  calculo_bt otra = r;
  copiar_factores_cdt(otra, v);
  registro_mensajes mensajes_otra;
  estado_motor estado_otra;
  calcular(otra, bd, mensajes_otra, v, estado_otra);
  for (campo c :
       {campo::seccion, campo::n_circuint, campo::intmax, campo::secc_ctc, campo::n_circucc, campo::secc_ct,
        campo::n_circuct, campo::intmax_cdt, campo::seccion_final, campo::n_circu_f})
    if (otra.numero(c) != r.numero(c))
      f.anotar(std::string("otro cálculo da otro ") + std::string(definicion(c).nombre), caso,
               std::to_string(r.numero(c)) + " y " + std::to_string(otra.numero(c)));
}

class barrido_test : public ::testing::TestWithParam<int> {};

TEST(barrido_instalaciones, cada_combinacion_permitida_tiene_sus_cables) {
  const auto lista = pruebas::instalaciones_permitidas();
  EXPECT_EQ(lista.size(), 116u);
  for (const auto& i : lista) {
    const auto cables = bd_enviada().cables_aceptados(i.tipo, i.sistema, i.variante);
    EXPECT_FALSE(cables.empty()) << i.tipo << " " << i.sistema << " " << i.variante;
    // Each accepted cable lets the current-type screen go on.
    const int inst1 = pruebas::inst1_registro(i);
    for (const fila_cable& c : cables) {
      EXPECT_FALSE(pruebas::disposiciones_permitidas(inst1, c).empty()) << c.id;
      EXPECT_FALSE(pruebas::corrientes_permitidas(c).empty()) << c.id;
    }
  }
}

TEST_P(barrido_test, cada_calculo_termina_y_cumple) {
  const int fragmento = GetParam();
  fallos f;
  resumen_barrido resumen;
  int indice = 0;
  pruebas::recorrer_barrido(bd_enviada(), [&](const caso_barrido& caso) {
    if (indice++ % fragmentos == fragmento) comprobar(caso, f, resumen);
  });
  f.resumen();
  EXPECT_GT(resumen.resultados, 0);
  std::printf(
      "fragmento %d: %ld ejecuciones, %ld con resultados (%ld con caida negativa, %ld "
      "al mínimo RBT), %ld detenidas\n",
      fragmento, resumen.ejecuciones, resumen.resultados, resumen.caida_negativa, resumen.minimo_aplicado,
      resumen.detenidos);
  for (const auto& [motivo, n] : resumen.motivos)
    std::printf("  %6ld  %s\n          %s\n", n, motivo.c_str(), resumen.ejemplos[motivo].c_str());
}

// On trays in air the check at conductor temperature derates for the
// conductors in parallel it has reached, as the ampacity passes do; it used
// to keep the tray factor of the dialog's single circuit, so this case came
// out at 12 conductors and at 13 when "Calcular" ran again.
TEST(barrido_casos, bandejas_al_aire_la_comprobacion_cuenta_sus_conductores) {
  const bd_dis_cable& bd = bd_enviada();
  const caso_barrido caso{{2, 23, 38}, 12, 1, 3, 2000, {}, {250, 5, 0}, pruebas::juego_factores::defecto};
  calculo_bt r = pruebas::registro_barrido(bd, caso);
  ASSERT_EQ(r.numero(campo::fact_bandejas), 1.0);  // one circuit on an unperforated tray
  int conductores[2] = {};
  for (int& n : conductores) {
    copiar_factores_cdt(r, variante_motor::aereo);
    registro_mensajes mensajes;
    estado_motor estado;
    ASSERT_EQ(calcular(r, bd, mensajes, variante_motor::aereo, estado).desenlace,
              desenlace_calculo::resultados);
    n = r.entero(campo::n_circu_f);
    const auto esperado = bd.factor_bandejas_desde(tabla_bandejas::fact_bandejas_unipo_a,
                                                   r.entero(campo::n_circu_cdt_temp), 4, 1, 1);
    EXPECT_EQ(r.numero(campo::fact_bandejas_cdt), esperado.factor);
    EXPECT_LT(esperado.factor, 1.0);
  }
  EXPECT_EQ(conductores[0], 13);
  EXPECT_EQ(conductores[1], conductores[0]);
}

// The drop check reads tabulated currents from the calculation's candidate
// list instead of the database: the same figure for every key and section.
TEST(barrido_casos, corriente_tabulada_de_la_lista_como_la_base) {
  const bd_dis_cable& bd = bd_enviada();
  calculo_bt r;
  registro_mensajes mensajes;
  estado_motor estado;
  contexto_motor cm{r, bd, mensajes, variante_motor::aereo, estado, {}, {}, {}};
  std::vector<clave_ampacidad> claves;
  for (const char* letra : {"A1", "A2", "B1", "B2", "C", "D", "E", "F", "G"})
    for (const char* metal : {"C", "A"})
      for (auto col : {columna_a52::pvc2, columna_a52::pvc3, columna_a52::xlpe2, columna_a52::xlpe3})
        claves.push_back(clave_ampacidad::a52(letra, metal, col));
  for (auto tabla : {tabla_ampacidad::tabla_inst_7_9_bt_e, tabla_ampacidad::tabla_inst_7_9_II_bt_e})
    for (int uni_tri : {1, 2})
      for (const char* metal : {"C", "A"})
        for (int tm : {1, 2}) claves.push_back(clave_ampacidad::itc_07(tabla, uni_tri, metal, tm));
  for (auto tabla : {tabla_ampacidad::tabla_b2_bt, tabla_ampacidad::tabla_b3_bt})
    for (int inst : {20, 25})
      for (int uni_tri : {1, 2})
        for (int c : {1, 2, 3}) claves.push_back(clave_ampacidad::haz(tabla, inst, uni_tri, c));
  int comparadas = 0;
  for (const clave_ampacidad& clave : claves) {
    cm.c_secc_p = bd.candidatas(clave);
    for (const double s : escala_secciones) {
      EXPECT_EQ(cm.imax_tabulada(s), bd.calcular_imax(clave, s))
          << static_cast<int>(clave.tabla) << " " << clave.letra << clave.conductor << " " << s;
      comparadas += cm.imax_tabulada(s) > 0.0;
    }
  }
  EXPECT_GT(comparadas, 500);  // the keys above do reach the tables
}

INSTANTIATE_TEST_SUITE_P(fragmentos, barrido_test, ::testing::Range(0, fragmentos));

}  // namespace
}  // namespace kolmatra
