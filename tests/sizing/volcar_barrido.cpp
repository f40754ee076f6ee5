// volcar_barrido [OUTPUT]: one line per sweep case with its outcome, its last
// message and every number of the record, to compare two builds of the
// engine case by case (comparar_barrido.py BEFORE AFTER).

#include <cstdio>
#include <memory>
#include <string>

#include "barrido.h"
#include "sizing/calcular.h"

int main(int argc, char** argv) {
  using namespace kolmatra;
  const bd_dis_cable bd(KOLMATRA_BD);
  std::FILE* salida = argc > 1 ? std::fopen(argv[1], "w") : stdout;
  if (!salida) return 2;
  pruebas::recorrer_barrido(bd, [&](const pruebas::caso_barrido& caso) {
    calculo_bt r = pruebas::registro_barrido(bd, caso);
    const variante_motor v = variante_de(r);
    copiar_factores_cdt(r, v);
    registro_mensajes mensajes;
    estado_motor estado;
    const resultado_calculo res = calcular(r, bd, mensajes, v, estado);
    std::fprintf(salida, "%s\t%s\t%s", caso.descripcion().c_str(),
                 res.desenlace == desenlace_calculo::resultados ? "resultados" : "detenido",
                 mensajes.mensajes.empty() ? "" : mensajes.mensajes.back().c_str());
    for (std::size_t i = 0; i < numero_campos; ++i) {
      const auto& def = campos_calculo_bt()[i];
      if (def.tipo == tipo_campo::numero)
        std::fprintf(salida, "\t%s=%.17g", std::string(def.nombre).c_str(), r.numero(static_cast<campo>(i)));
    }
    std::fprintf(salida, "\t%s\t%s\t%s\n", res.textos.secc_final.c_str(), res.textos.int_max.c_str(),
                 res.textos.fact_agrupa_int.c_str());
  });
  if (salida != stdout) std::fclose(salida);
  return 0;
}
