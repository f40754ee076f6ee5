#pragma once

// The base records of a calculation that the tests start from: the
// installation as steps I to III leave it, and a whole line (installation,
// cable, laying and load) ready to size. Each test sets on top of them
// what it is about.

#include <string>

#include "calculation/calculo_bt.h"

namespace kolmatra::pruebas {

// The installation type (with the mark of the special underground rule),
// system and variant; nothing else set.
inline calculo_bt registro_instalacion(int inst1, int inst2 = 0, int inst3 = 0, bool inst1aux = false) {
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_numero(campo::inst1, inst1);
  r.fijar_flag(campo::inst1aux, inst1aux);
  r.fijar_numero(campo::inst2, inst2);
  r.fijar_numero(campo::inst3, inst3);
  return r;
}

// A line with one circuit and no correction. Defaults: buried under type 5
// system 30, cable 1 of copper XLPE, multi-conductor, 100 A three-phase at
// cos φ 0.9.
struct linea_base {
  std::string tipo_inst = "E";
  int inst1 = 5;
  int inst2 = 30;
  int num_cable = 1;
  std::string aisla = "XLPE";
  std::string conduc = "C";
  int uni_tri = 2;
  int num_conduc = 2;
  int tipo_cor = 1;
  double intensidad = 100;
  std::string cosenofi = "0.9";
};

inline calculo_bt registro_linea(const linea_base& l = {}) {
  calculo_bt r = registro_instalacion(l.inst1, l.inst2);
  r.fijar_texto(campo::tipo_inst, l.tipo_inst);
  r.fijar_numero(campo::num_cable, l.num_cable);
  r.fijar_texto(campo::aisla, l.aisla);
  r.fijar_texto(campo::conduc, l.conduc);
  r.fijar_numero(campo::uni_tri, l.uni_tri);
  r.fijar_numero(campo::num_conduc, l.num_conduc);
  r.fijar_numero(campo::tipo_cor, l.tipo_cor);
  r.fijar_numero(campo::intensidad, l.intensidad);
  r.fijar_texto(campo::cosenofi, l.cosenofi);
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::co_rec, 1);
  r.fijar_numero(campo::co_ins, 1);
  return r;
}

}  // namespace kolmatra::pruebas
