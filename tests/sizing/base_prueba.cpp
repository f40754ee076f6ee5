/*
 * Turns CSV texts into a temporary database file and gives the engine's tests one common set of
 * tables and one base record. The constructor writes the file and then opens it; the destructor
 * closes it before deleting it. The record from registro_base fits the tables from tablas_motor:
 * its letter and installation types exist there, so a case is set up by changing a field or a
 * table.
 */
#include "base_prueba.h"

#include <random>
#include <vector>

#include "comun/registro_base.h"
#include "constructor/constructor_bd.h"

namespace kolmatra::pruebas {

namespace fs = std::filesystem;

base_prueba::base_prueba(std::map<std::string, std::string> tablas) {
  // ctest runs each case in its own process, all at once: the name must not
  // repeat across processes.
  std::random_device azar;
  // Two 32-bit draws make a 64-bit key. The cast comes before the shift because shifting a 32-bit
  // value by 32 is undefined.
  const unsigned long long clave = (static_cast<unsigned long long>(azar()) << 32) ^ azar();
  fichero_ = fs::temp_directory_path() / ("kolmatra_motor_" + std::to_string(clave) + ".db");
  std::vector<tabla_csv> csv;
  for (auto& [nombre, texto] : tablas) csv.push_back({nombre, texto, nombre});
  construir_base_datos(csv, fichero_, false);
  bd_ = std::make_unique<bd_dis_cable>(fichero_);
}

// The database is closed first because Windows can refuse to delete an open file. The error_code
// overload keeps a failed delete from throwing out of the destructor; the file then stays in the
// temporary folder.
base_prueba::~base_prueba() {
  bd_.reset();
  std::error_code ec;
  fs::remove(fichero_, ec);
}

std::map<std::string, std::string> tablas_motor() {
  std::map<std::string, std::string> t;
  t["cables_bt"] =
      "ID,nombre,aislamiento,conductor,imagen,imagen_p,imagen_leye,tcable,conductividad,uni_tri,"
      "preferente,S_max_u,Smax_m_t,Smax_m_m\n"
      "1,Cu XLPE,XLPE,C,,,,1000,56,A,1,400,240,95\n"
      "2,Haz Cu,XLPE,C,,,,1000,56,M,0,0,16,16\n"
      "3,Cu XLPE 240,XLPE,C,,,,1000,56,A,0,240,240,240\n"
      "5,Cu PVC,PVC,C,,,,750,56,U,0,240,0,0\n"
      "6,Cu EPR,EPR,C,,,,1000,56,A,0,240,185,50\n"
      "7,Cu Z1,Z1,C,,,,750,56,U,0,240,0,0\n"
      "8,Cu XLPE 500,XLPE,C,,,,1000,56,A,0,630,630,630\n"
      "9,Cu XLPE cc,XLPE,C,,,,1800,56,U,0,240,0,0\n"
      "10,Cu XLPE pv,XLPE,C,,,,1000,56,U,0,240,0,0\n"
      "11,Cu XLPE sin forma,XLPE,C,,,,1000,56,A,0,0,0,0\n"
      "12,Cu XLPE sin conductividad,XLPE,C,,,,1000,0,A,0,400,240,95\n"
      "35,Haz Al,XLPE,A,,,,1000,35,M,0,0,150,25\n"
      "40,Al XLPE,XLPE,A,,,,1000,35,A,0,400,240,95\n"
      "41,Al PVC,PVC,A,,,,1000,35,A,0,400,240,95\n"
      "42,Cu goma,GOMA,C,,,,1000,56,A,0,400,240,95\n";
  // Letter X: copper currents chosen so that 100 A selects 25 mm² at 150 A.
  std::string a52 = "letra,conductor,seccion,pvc2,pvc3,xlpe2,xlpe3\n";
  // secciones and cobre are read by the same index, so a section added to one needs its current in
  // the other.
  const double secciones[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500};
  const int cobre[] = {15, 21, 28, 36, 50, 95, 150, 180, 215, 270, 330, 380, 430, 490, 570, 650, 760, 870};
  for (std::size_t k = 0; k < std::size(secciones); ++k) {
    // to_string gives six decimals: "1.500000" becomes "1.5", and "10.000000" becomes "10." and
    // then "10". The point stops the trimming before it reaches the zero of 10.
    std::string s = std::to_string(secciones[k]);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    const int i = cobre[k];
    // A different offset for each insulation column lets a result show which one was read: copper
    // 25 mm² has 147, 144, 160 and 150 A.
    a52 += "X,C," + s + "," + std::to_string(i - 3) + "," + std::to_string(i - 6) + "," +
           std::to_string(i + 10) + "," + std::to_string(i) + "\n";
    // Aluminium takes three quarters of the copper current, cut to whole amperes before the
    // offsets: 150 x 3 / 4 = 112, so 25 mm² has 109, 106, 122 and 112 A.
    a52 += "X,A," + s + "," + std::to_string(i * 3 / 4 - 3) + "," + std::to_string(i * 3 / 4 - 6) + "," +
           std::to_string(i * 3 / 4 + 10) + "," + std::to_string(i * 3 / 4) + "\n";
  }
  t["tablaa52"] = a52;
  t["tabla_b3_bt"] =
      "instalacion,uni_tri,corriente,seccion,intensidad\n"
      "20,2,1,10,60\n20,2,1,16,80\n25,2,1,10,55\n25,2,1,16,75\n";
  t["tabla_b2_bt"] =
      "instalacion,uni_tri,corriente,seccion,intensidad\n"
      "20,2,1,25,90\n20,2,1,50,140\n25,2,1,25,85\n25,2,1,50,130\n";
  t["tabla_inst_7_9_bt_e"] =
      "uni_tri,conductor,trif_mono,seccion,intensidad\n"
      "1,C,1,25,160\n1,C,2,25,190\n2,C,1,25,140\n2,C,2,25,170\n";
  t["tabla_inst_7_9_II_bt_e"] =
      "uni_tri,conductor,trif_mono,seccion,intensidad\n"
      "1,C,1,25,120\n1,C,2,25,145\n2,C,1,25,110\n2,C,2,25,135\n";
  // A minimum of 0 means the row sets none, and the engine's general minimum applies. Types 5 and
  // 6 let a test see that fallback; type 9 lets it see the row's own figures win.
  t["instalaciones_bt"] =
      "codinsta,descripcio,tipo,bandejas,letra_unipolar,letra_multipolar,secc_min_cu,secc_min_al\n"
      "2,ITC-BT-07,,,,,6,16\n"
      "5,Enterrada sin mínimo,,,,,0,0\n"
      "6,Al aire sin mínimo,,,,,0,0\n"
      "9,Con mínimo 10 y 25,,,,,10,25\n";
  t["secciones_disponibles"] =
      "seccion\n1.5\n2.5\n4\n6\n10\n16\n25\n35\n50\n70\n95\n120\n150\n185\n240\n300\n400\n";
  // Grouping factors: the second decimal names the table, so a test can see
  // which one was read (ent_bt .x1, 7_9 .x2, ent_m .x3, ent_u .x4).
  t["fact_agrup_ent_bt"] =
      "num_ca,circuito,t_dist,factor\n"
      "1,1,0,1.00\n1,1,1,1.00\n2,1,1,0.81\n3,1,1,0.71\n5,1,1,0.61\n2,1,2,0.91\n";
  t["fact_agrup_ent_bt_7_9"] =
      "num_ca,circuito,t_dist,factor\n"
      "1,1,0,1.00\n1,1,1,1.00\n2,1,1,0.82\n3,1,1,0.72\n";
  t["fact_ent_m"] =
      "num_ca,circuito,t_dist,factor\n"
      "1,1,0,1.00\n1,1,1,1.00\n2,1,1,0.83\n3,1,1,0.73\n";
  t["fact_ent_u"] =
      "num_ca,circuito,t_dist,factor\n"
      "1,1,0,1.00\n1,1,1,1.00\n2,1,1,0.84\n3,1,1,0.74\n";
  t["fact_agrup_aire_bt"] =
      "num_ca,circuito,factor\n"
      "1,1,1.00\n2,1,0.80\n3,1,0.70\n4,1,0.65\n6,1,0.57\n"
      "1,2,1.00\n2,2,0.85\n";
  t["fact_bandejas_multi_a"] =
      "num_circuitos,instalacion,distancia,num_bandejas,factor\n"
      "1,1,1,1,1.00\n2,1,1,1,0.88\n4,1,1,1,0.82\n";
  t["fact_bandejas_unipo_a"] =
      "num_circuitos,instalacion,distancia,num_bandejas,factor\n"
      "1,1,1,1,0.98\n2,1,1,1,0.91\n";
  return t;
}

calculo_bt registro_base(variante_motor variante) {
  const bool enterrado = variante == variante_motor::enterrado;
  calculo_bt r = registro_linea({.tipo_inst = enterrado ? "E" : "A", .inst1 = enterrado ? 5 : 6});
  // Both letters are X, so single-core and multicore cables find the same current table.
  r.fijar_texto(campo::letra_u, "X");
  r.fijar_texto(campo::letra_m, "X");
  r.fijar_numero(campo::conductividad, 56);
  r.fijar_numero(campo::circuito, 1);
  r.fijar_numero(enterrado ? campo::temp_suelo : campo::temp_amb, enterrado ? 25 : 40);
  if (!enterrado) r.fijar_numero(campo::fact_bandejas, 1.0);
  return r;
}

}  // namespace kolmatra::pruebas
