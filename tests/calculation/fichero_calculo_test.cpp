#include "calculation/fichero_calculo.h"
#include "calculation/lectura_fichero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calculation/error_usuario.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

// Every field set to a value of its width: long accented texts, negative
// numbers, the widest values that fit.
calculo_bt registro_lleno() {
  calculo_bt r = calculo_bt::nuevo();
  int k = 0;
  for (std::size_t i = 1; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    const auto& d = definicion(c);
    ++k;
    switch (d.tipo) {
      case tipo_campo::flag:
        r.fijar_flag(c, k % 2 == 0);
        break;
      case tipo_campo::texto: {
        std::string t = "Año€ñ";
        while (t.size() < static_cast<std::size_t>(d.ancho) * 2) t += "áé" + std::to_string(k);
        r.fijar_texto(c, t);
        break;
      }
      case tipo_campo::numero: {
        // Largest magnitude the width leaves room for, with a sign on odd fields.
        const int enteros = d.ancho - 1 - (d.decimales > 0 ? d.decimales + 1 : 0);
        double v = 0;
        for (int n = 0; n < enteros; ++n) v = v * 10 + 9;
        if (d.decimales > 0) v += 0.5;
        r.fijar_numero(c, k % 2 ? -v : v);
        break;
      }
    }
  }
  return r;
}

TEST(fichero_calculo, ida_y_vuelta_de_todos_los_campos) {
  const calculo_bt original = registro_lleno();
  const std::string bytes = linea_calculo(original);
  ASSERT_EQ(bytes.size(), 1459u);
  EXPECT_EQ(bytes.front(), 'B');
  EXPECT_EQ(bytes.substr(1457), "\r\n");
  const auto leido = leer_calculo(bytes);
  ASSERT_TRUE(leido.has_value());
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    SCOPED_TRACE(std::string(definicion(c).nombre));
    switch (definicion(c).tipo) {
      case tipo_campo::texto:
        EXPECT_EQ(leido->texto(c), original.texto(c));
        break;
      case tipo_campo::numero:
        EXPECT_EQ(leido->numero(c), original.numero(c));
        break;
      case tipo_campo::flag:
        EXPECT_EQ(leido->flag(c), original.flag(c));
        break;
    }
  }
  // Accents travel as single Windows-1252 bytes.
  EXPECT_EQ(bytes.substr(columna_inicial(campo::cable), 5), "A\xF1o\x80\xF1");
}

TEST(fichero_calculo, primeras_62_columnas_del_ejemplo) {
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_texto(campo::tipo_inst, "E");
  r.fijar_flag(campo::inst1aux, false);
  r.fijar_numero(campo::inst1, 7);
  r.fijar_numero(campo::inst2, 21);
  r.fijar_numero(campo::inst3, 0);
  r.fijar_texto(campo::aisla, "XLPE");
  r.fijar_numero(campo::uni_tri, 1);
  r.fijar_texto(campo::conduc, "C");
  r.fijar_texto(campo::tension, "400");
  r.fijar_numero(campo::caida_tension, 12);
  const std::string esperado = "BEF         7        21         0XLPE  1C 400             12.0";
  ASSERT_EQ(esperado.size(), 62u);
  EXPECT_EQ(linea_calculo(r).substr(0, 62), esperado);
  // A field never stored is written as 0 in its form.
  EXPECT_EQ(linea_calculo(r).substr(62, 10), "    0.0000");
}

// The fields in the order of their columns in the file.
constexpr campo en_orden[] = {
    campo::tipo_calc,
    campo::tipo_inst,
    campo::inst1aux,
    campo::inst1,
    campo::inst2,
    campo::inst3,
    campo::aisla,
    campo::uni_tri,
    campo::conduc,
    campo::tension,
    campo::caida_tension,
    campo::tpc_caida,
    campo::intensidad,
    campo::cosenofi,
    campo::int_corto,
    campo::tiempo_dis,
    campo::longitud_linea,
    campo::temp_amb,
    campo::expuesto_sol,
    campo::band,
    campo::n_bandejas,
    campo::inst_bandejas,
    campo::n_circu_f,
    campo::n_circu,
    campo::n_circucc,
    campo::n_circuct,
    campo::n_circuint,
    campo::distancia,
    campo::pot_aparente,
    campo::pot_activa,
    campo::inten_calc,
    campo::temp_suelo,
    campo::resis_term,
    campo::profun,
    campo::cable_tubo,
    campo::cada_cable_ind,
    campo::seccion,
    campo::num_cable,
    campo::cable,
    campo::circu_ad,
    campo::int_corto_calc,
    campo::secc_ctc,
    campo::caida,
    campo::fichero,
    campo::secc_ct,
    campo::seccion_final,
    campo::imagen,
    campo::imagen_l,
    campo::imagen_p,
    campo::num_conduc,
    campo::tipo_cor,
    campo::intmax,
    campo::intmax_cdt,
    campo::imagen_fondo,
    campo::tensionc,
    campo::conductividad,
    campo::u_m,
    campo::co_rec,
    campo::co_ins,
    campo::co_aux,
    campo::co_bajotub,
    campo::num_capas,
    campo::inst_circuitos,
    campo::fact_temp,
    campo::fact_sol,
    campo::fact_rest,
    campo::fact_prof,
    campo::fact_agrupa,
    campo::fact_agrupa_cdt,
    campo::fact_bandejas,
    campo::fact_bandejas_cdt,
    campo::fact_capas,
    campo::letra_u,
    campo::letra_m,
    campo::circuito,
    campo::reactancia,
    campo::rend_motor,
    campo::check_motor,
    campo::secc_cdt_temp,
    campo::n_circu_cdt_temp,
    campo::smax_mm,
    campo::smax_mt,
    campo::smax_u,
};

// fixtures/referencia.qtz is a whole line written from the file's column
// table: field n holds n (-n every third field, a half more where it has
// decimals), texts "ñn" cut to their width (one letter or two digits in the
// narrowest), flags "T" on even n. Two columns swapped, a width or a form
// changed anywhere, and the line differs.
TEST(fichero_calculo, cada_campo_en_sus_columnas_byte_a_byte) {
  static_assert(std::size(en_orden) == numero_campos);
  calculo_bt r = calculo_bt::nuevo();
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const campo c = en_orden[i];
    const int n = static_cast<int>(i) + 1;
    const definicion_campo& d = definicion(c);
    switch (d.tipo) {
      case tipo_campo::flag:
        r.fijar_flag(c, n % 2 == 0);
        break;
      case tipo_campo::texto:
        if (n == 1)
          r.fijar_texto(c, "B");
        else if (d.ancho == 1)
          r.fijar_texto(c, std::string(1, static_cast<char>('A' + n % 26)));
        else if (d.ancho == 2)
          r.fijar_texto(c, std::to_string(n / 10) + std::to_string(n % 10));
        else
          r.fijar_texto(c, "ñ" + std::to_string(n));
        break;
      case tipo_campo::numero: {
        const double v = n % 3 == 0 ? -n : n;
        r.fijar_numero(c, d.decimales > 0 ? v + (v > 0 ? 0.5 : -0.5) : v);
        break;
      }
    }
  }
  const std::string referencia =
      leer_fichero(fs::path(KOLMATRA_FIXTURES_CALCULO) / "referencia.qtz").value_or("");
  ASSERT_EQ(referencia.size(), 1459u);
  EXPECT_EQ(linea_calculo(r), referencia);
  const auto leido = leer_calculo(referencia);
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(leido->numero(campo::secc_ct), -45.5);
  EXPECT_EQ(leido->numero(campo::seccion_final), 46.5);
  EXPECT_EQ(linea_calculo(*leido), referencia);
}

// The first line ends at a CR LF, a lone LF or a lone CR, wherever it falls:
// what follows is no part of any field.
TEST(fichero_calculo, linea_corta_acabada_en_cr_lf_o_en_cr_solo) {
  const std::string linea = "BEF         7        21         0XLP";
  const auto sin_final = leer_calculo(linea);
  ASSERT_TRUE(sin_final.has_value());
  EXPECT_EQ(sin_final->texto(campo::aisla).substr(0, 3), "XLP");
  for (const char* final : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(final));
    const auto leido = leer_calculo(linea + final + " 1C 400             12.0");
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(linea_calculo(*leido), linea_calculo(*sin_final));
  }
}

TEST(fichero_calculo, lineas_raras) {
  // An empty text, another first letter and a blank before the B are all answered with an empty
  // optional, not an exception.
  EXPECT_FALSE(leer_calculo("").has_value());
  EXPECT_FALSE(leer_calculo("A       7").has_value());
  EXPECT_FALSE(leer_calculo(" B").has_value());

  // A short line leaves the rest blank, 0 or false.
  const auto corto = leer_calculo("BAT         7");
  // B, A and T fill columns 0 to 2, and the nine blanks and the 7 fill the ten columns of inst1,
  // so the line ends exactly where inst2 would begin.
  ASSERT_TRUE(corto.has_value());
  EXPECT_EQ(corto->texto(campo::tipo_inst), "A");
  EXPECT_TRUE(corto->flag(campo::inst1aux));
  EXPECT_EQ(corto->numero(campo::inst1), 7);
  EXPECT_EQ(corto->numero(campo::inst2), 0);
  EXPECT_EQ(corto->texto(campo::cable), std::string(150, ' '));

  // Bytes after column 1,457 and after the first line are ignored; a flag
  // holding anything but "T" reads false.
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_numero(campo::smax_u, 240);
  std::string bytes = linea_calculo(r);
  // The insertion pushes the CR LF back, so the extra bytes sit on the first line itself; the text
  // appended next lies after it. Column 2, overwritten last, is the inst1aux flag.
  bytes.insert(1457, "XYZ");
  bytes += "segunda linea\x1A";
  bytes[2] = 'x';
  const auto largo = leer_calculo(bytes);
  ASSERT_TRUE(largo.has_value());
  EXPECT_EQ(largo->numero(campo::smax_u), 240);
  EXPECT_FALSE(largo->flag(campo::inst1aux));
}

TEST(fichero_calculo, columna_numerica_sin_numero_se_rechaza) {
  std::string bytes = linea_calculo(calculo_bt::nuevo());
  // Each string is exactly 10 characters, the width of intensidad, so replacing it moves no other
  // column and overwrites the previous bad value. The exponent form 1e5 is refused although C++
  // parsers would take it.
  for (const char* basura : {"      12x4", "        --", "     1.2.3", "       1e5", "         ."}) {
    SCOPED_TRACE(basura);
    bytes.replace(columna_inicial(campo::intensidad), 10, basura);
    try {
      leer_calculo(bytes);
      // Reached only when nothing was thrown; being non-fatal, it lets the remaining strings run.
      ADD_FAILURE() << "no se rechazó";
    } catch (const error_usuario& e) {
      EXPECT_NE(std::string(e.what()).find("intensidad"), std::string::npos);
    }
  }
}

TEST(fichero_calculo, valor_demasiado_ancho_se_rechaza_nombrando_el_campo) {
  calculo_bt r = calculo_bt::nuevo();
  // The setter accepts the value; the width is enforced when the line is built, so the exception
  // must come from linea_calculo.
  r.fijar_numero(campo::num_cable, 12345);  // width 4
  try {
    linea_calculo(r);
    FAIL() << "se escribió";
  } catch (const error_usuario& e) {
    EXPECT_NE(std::string(e.what()).find("num_cable"), std::string::npos);
  }
  r.fijar_numero(campo::num_cable, -999);  // exactly fits
  EXPECT_EQ(linea_calculo(r).substr(columna_inicial(campo::num_cable), 4), "-999");
}

// Found by the random run over the screens: a number that fills its column
// without its decimals was opened, and the record could not be saved again.
TEST(fichero_calculo, numero_que_con_sus_decimales_no_cabe_se_rechaza) {
  const std::string limpio = linea_calculo(calculo_bt::nuevo());
  struct caso {
    campo c;  // both 10 wide
    const char* columna;
    const char* escrito;  // as the record writes it back; nullptr: refused
  };
  // clang-format off
  const caso casos[] = {
      {campo::intmax,     "9999999999", nullptr},       // 9999999999.00
      {campo::reactancia, "   -999999", nullptr},       // -999999.0000
      {campo::reactancia, "    -99999", nullptr},       // -99999.0000, one too many
      {campo::intmax,     "   9999999", "9999999.00"},  // just fits
      {campo::reactancia, "     -9999", "-9999.0000"},  // just fits
  };
  // clang-format on
  for (const caso& k : casos) {
    SCOPED_TRACE(k.columna);
    std::string bytes = limpio;
    bytes.replace(columna_inicial(k.c), 10, k.columna);
    if (k.escrito) {
      const auto r = leer_calculo(bytes);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(linea_calculo(*r).substr(columna_inicial(k.c), 10), k.escrito);
      continue;
    }
    try {
      leer_calculo(bytes);
      ADD_FAILURE() << "se abrió";
    } catch (const error_usuario& e) {
      EXPECT_NE(std::string(e.what()).find(std::string(definicion(k.c).nombre) + " no cabe"),
                std::string::npos);
    }
  }
}

// Found by fuzz_linea_calculo: a line break in a text ended the line early,
// so every later column read back blank.
TEST(fichero_calculo, salto_de_linea_en_un_texto_se_rechaza_nombrando_el_campo) {
  for (const char* salto : {"\n", "\r", "\r\n"}) {
    calculo_bt r = calculo_bt::nuevo();
    // A later column with a value other than 0, which would be lost if the line were cut at the
    // break inside cable.
    r.fijar_numero(campo::smax_u, 1.5);
    r.fijar_texto(campo::cable, std::string("RZ1-K") + salto + "3x35");
    try {
      linea_calculo(r);
      ADD_FAILURE() << "se escribió";
    } catch (const error_usuario& e) {
      EXPECT_NE(std::string(e.what()).find("cable"), std::string::npos);
    }
  }
}

class fichero_en_disco : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() /
               ("kolmatra_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }
  static std::string leer_bytes(const fs::path& p) { return leer_fichero(p).value_or(""); }
  fs::path carpeta_;
};

TEST_F(fichero_en_disco, guardar_reemplaza_y_no_deja_temporales) {
  const fs::path ruta = carpeta_ / "Calculo.qtz";
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_texto(campo::cable, "Cable ñandú");
  escribir_fichero_calculo(ruta, r);
  r.fijar_numero(campo::inst1, 3);
  escribir_fichero_calculo(ruta, r);  // replaced without a question
  EXPECT_EQ(fs::file_size(ruta), 1459u);
  // Counts the entries in the folder: one means that the save left nothing beside the final file.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator{}), 1);
  const auto leido = leer_fichero_calculo(ruta);
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(*leido, r);
}

TEST_F(fichero_en_disco, un_fallo_al_guardar_deja_el_fichero_anterior) {
  const fs::path ruta = carpeta_ / "Calculo.qtz";
  escribir_fichero_calculo(ruta, calculo_bt::nuevo());
  const std::string antes = leer_bytes(ruta);
  calculo_bt malo = calculo_bt::nuevo();
  malo.fijar_numero(campo::uni_tri, 100);  // width 2
  // uni_tri cannot hold three digits, so the save fails over an existing good file; the byte
  // comparison that follows shows that file was neither truncated nor partly written.
  EXPECT_THROW(escribir_fichero_calculo(ruta, malo), error_usuario);
  EXPECT_EQ(leer_bytes(ruta), antes);
  // Writing into a folder that does not exist fails with a message.
  EXPECT_THROW(escribir_fichero_calculo(carpeta_ / "no" / "x.qtz", calculo_bt::nuevo()), error_usuario);
  EXPECT_THROW(leer_fichero_calculo(carpeta_ / "no_hay.qtz"), error_usuario);
}

TEST_F(fichero_en_disco, leer_una_carpeta_o_un_fichero_enorme) {
  // A folder opens as a stream and then throws on reading; it must come out
  // as a message.
  fs::create_directories(carpeta_ / "carpeta.qtz");
  try {
    leer_fichero_calculo(carpeta_ / "carpeta.qtz");
    ADD_FAILURE() << "no se rechazó";
  } catch (const error_usuario& e) {
    // The wording is checked as well as the type, so that a folder is told apart from other
    // reading errors.
    EXPECT_NE(std::string(e.what()).find("no es un fichero"), std::string::npos) << e.what();
  }
  // Only the head is read: 10 MB after the line change nothing.
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_numero(campo::inst1, 5);
  const fs::path grande = carpeta_ / "grande.qtz";
  {
    // The inner block closes the stream, and so flushes it, before the file is read. The filler is
    // the letter B, so a reader that looked past the first line would find what could pass for the
    // start of another one.
    std::ofstream f(grande, std::ios::binary);
    f << linea_calculo(r) << std::string(10 << 20, 'B');
  }
  const auto leido = leer_fichero_calculo(grande);
  ASSERT_TRUE(leido.has_value());
  EXPECT_EQ(*leido, r);
}

}  // namespace
}  // namespace kolmatra
