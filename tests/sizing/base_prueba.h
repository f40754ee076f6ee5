#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/estado_motor.h"

namespace kolmatra::pruebas {

// A small cable database built from CSV texts (table name -> CSV). Tables
// left out are made empty.
class base_prueba {
 public:
  explicit base_prueba(std::map<std::string, std::string> tablas);
  ~base_prueba();
  const bd_dis_cable& bd() const { return *bd_; }

 private:
  std::filesystem::path fichero_;
  std::unique_ptr<bd_dis_cable> bd_;
};

// The tables of the engine's tests: cables of every insulation, letter "X"
// with the ladder sections up to 500 mm², grouping tables whose factors tell
// the tables apart, the ladder as available sections.
std::map<std::string, std::string> tablas_motor();

// A load of 100 A three-phase on cable 1 (copper XLPE) with no factors;
// buried under installation type 5 or in air under type 6.
calculo_bt registro_base(variante_motor variante);

}  // namespace kolmatra::pruebas
