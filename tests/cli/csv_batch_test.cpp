// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV batch: good rows among a row with a window message, one with too few cells and
// one with a bad model; each gets its output row, and the status says a message was met.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <string>

#include "entry/field_messages.h"
#include "entry/field_names.h"
#include "formats/csv.h"
#include "run_program.h"

namespace brevanto::testing {
namespace {

using formats::CsvRecord;
using formats::ReadCsv;

const std::string kHeader =
    "modello,f,rl,cl,ls,xl,ro,lpar,rfc,l,po,filo_l,supporto_l,passo_l,filo_rfc,supporto_rfc,"
    "passo_rfc,qu_l,qu_rfc,q_c1,q_c2,Text1,Text2,Text3,Text4,Text5,Text6,Text7,Text8,"
    "Text9,Text10,Text11,Label31,Label32,Label33,Label34,Label35,Label36,Label48,Label49,"
    "messaggio,perdita_ritorno_da_db,perdita_ritorno_f_db,perdita_ritorno_a_db,"
    "attenuazione_2f_db,attenuazione_3f_db,vc1_picco_v,vc2_picco_v,vl_picco_v,il_eff_a,"
    "ic2_eff_a,irfc_eff_a,vce_picco_v,ic_picco_a,motivo_bobina_l,spire_l,lunghezza_l_mm,"
    "lunghezza_sul_filo_l_mm,lunghezza_filo_l_mm,capacita_propria_l_pf,autorisonanza_l_mhz,"
    "rac_l_ohm,q_vuoto_l,q_eff_l,spire_meno_l,passo_meno_l_mm,induttanza_meno_l_nh,"
    "spire_piu_l,passo_piu_l_mm,induttanza_piu_l_nh,motivo_bobina_rfc,spire_rfc,"
    "lunghezza_rfc_mm,lunghezza_sul_filo_rfc_mm,lunghezza_filo_rfc_mm,capacita_propria_rfc_pf,"
    "autorisonanza_rfc_mhz,rac_rfc_ohm,q_vuoto_rfc,q_eff_rfc,spire_meno_rfc,passo_meno_rfc_mm,"
    "induttanza_meno_rfc_nh,spire_piu_rfc,passo_piu_rfc_mm,induttanza_piu_rfc_nh,"
    "densita_continua_rfc_a_mm2,perdita_continua_rfc_w,perdita_l_w,perdita_rfc_w,perdita_c1_w,"
    "perdita_c2_w,perdita_totale_w,rendimento,"
    "perdita_inserzione_db,"
    // The harmonic filter's inputs and figures, after the columns it found.
    "filtro,filtro_rl,filtro_a2,filtro_ordine,filtro_serie,filtro_lpar,filtro_q_c,filo_filtro,"
    "supporto_filtro,passo_filtro,armoniche_sotto,limite,perdite,filtro_n,filtro_ondulazione_db,"
    "filtro_fc_ideale_mhz,filtro_fc_mhz,filtro_margine_banda,filtro_margine_armoniche,"
    "rete_2f_db,rete_3f_db,rete_4f_db,rete_5f_db,filtro_2f_db,filtro_3f_db,filtro_4f_db,"
    "filtro_5f_db,catena_2f_db,catena_3f_db,catena_4f_db,catena_5f_db,livello_2f_dbc,"
    "livello_3f_dbc,livello_4f_dbc,livello_5f_dbc,margine_2f_db,margine_3f_db,margine_4f_db,"
    "margine_5f_db,motivo_filtro,filtro_rl_minima_db,filtro_rl_minima_mhz,limite_dbc,limite_dbm,"
    "entro_il_limite,c1_filtro_pf,c2_filtro_pf,perdita_ritorno_ritoccata_db,filtro_elemento_1,"
    "filtro_elemento_2,filtro_elemento_3,filtro_elemento_4,filtro_elemento_5,filtro_elemento_6,"
    "filtro_elemento_7,filtro_elemento_8,filtro_elemento_9,v_picco_filtro_elemento_1_v,"
    "i_eff_filtro_elemento_1_a,perdita_filtro_elemento_1_w,v_picco_filtro_elemento_2_v,"
    "i_eff_filtro_elemento_2_a,perdita_filtro_elemento_2_w,v_picco_filtro_elemento_3_v,"
    "i_eff_filtro_elemento_3_a,perdita_filtro_elemento_3_w,v_picco_filtro_elemento_4_v,"
    "i_eff_filtro_elemento_4_a,perdita_filtro_elemento_4_w,v_picco_filtro_elemento_5_v,"
    "i_eff_filtro_elemento_5_a,perdita_filtro_elemento_5_w,v_picco_filtro_elemento_6_v,"
    "i_eff_filtro_elemento_6_a,perdita_filtro_elemento_6_w,v_picco_filtro_elemento_7_v,"
    "i_eff_filtro_elemento_7_a,perdita_filtro_elemento_7_w,v_picco_filtro_elemento_8_v,"
    "i_eff_filtro_elemento_8_a,perdita_filtro_elemento_8_w,v_picco_filtro_elemento_9_v,"
    "i_eff_filtro_elemento_9_a,perdita_filtro_elemento_9_w\r\n";

// Columns in any order, some left out; a quoted cell; LF and CRLF line ends.
const std::string kBatch =
    "po,f,modello,rl,cl,xl\r\n"
    "10,144,parallelo,5.5,-118,\r\n"
    ",144,parallelo,5.5,-118\n"
    "10,144,serie,2.99,,2.74\r\n"
    ",144,triodo,5.5,-118,\r\n"
    "10,144,,5.5,-118,\r\n"
    "\"1,5\",144,,5.5,-118,\r\n";

// A cell of an output row, by its column's name in the header row.
std::string Cell(const std::vector<CsvRecord>& rows, std::size_t row, const std::string& column) {
  const std::vector<std::string>& header = rows.front().cells;
  const auto at = std::find(header.begin(), header.end(), column);
  EXPECT_NE(at, header.end()) << column;
  if (at == header.end()) return {};
  return rows[row].cells.at(static_cast<std::size_t>(at - header.begin()));
}

TEST(CsvBatch, EveryRowGetsItsLine) {
  const ProgramRun run = RunCli({"--csv", "-", "--banda", "140:148:5"}, kBatch);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.rfind(kHeader, 0), 0u) << run.out;
  const std::vector<CsvRecord> rows = ReadCsv(run.out);
  ASSERT_EQ(rows.size(), 7u);
  for (const CsvRecord& row : rows) ASSERT_EQ(row.cells.size(), 179u) << row.line;

  struct RowCase {
    std::size_t row;
    std::string modello;
    std::string po;
    std::string c1;
    std::string messaggio;
    bool check;
    bool stress;
  };
  const std::string po_message = std::string(MessagesFor(field::kOutputPower).bad_characters);
  const RowCase cases[] = {
      {1, "parallelo", "10", "46.4E+00", "", true, true},
      {2, "parallelo", "", "", "riga 3: 5 celle, l'intestazione ne ha 6", false, false},
      {3, "serie", "10", "62.1E+00", "", true, true},
      {4, "triodo", "", "", "riga 5: modello «triodo» non valido (parallelo o serie)", false,
       false},
      {5, "", "10", "46.4E+00", "", true, true},
      // The window's own message for the comma; the check stands, without the stress.
      {6, "", "1,5", "46.4E+00", po_message, true, false},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    EXPECT_EQ(Cell(rows, c.row, "modello"), c.modello);
    EXPECT_EQ(Cell(rows, c.row, "po"), c.po);
    EXPECT_EQ(Cell(rows, c.row, "Label31"), c.c1);
    EXPECT_EQ(Cell(rows, c.row, "messaggio"), c.messaggio);
    EXPECT_EQ(!Cell(rows, c.row, "perdita_ritorno_da_db").empty(), c.check);
    EXPECT_EQ(!Cell(rows, c.row, "attenuazione_3f_db").empty(), c.check);
    EXPECT_EQ(!Cell(rows, c.row, "vc1_picco_v").empty(), c.stress);
    EXPECT_EQ(!Cell(rows, c.row, "ic_picco_a").empty(), c.stress);
    // The coils come with every check, the losses with the stress.
    EXPECT_EQ(!Cell(rows, c.row, "spire_l").empty(), c.check);
    EXPECT_EQ(!Cell(rows, c.row, "passo_piu_rfc_mm").empty(), c.check);
    EXPECT_EQ(!Cell(rows, c.row, "perdita_totale_w").empty(), c.stress);
  }
  // The typical design: the window's texts, the check's figures in shortest form.
  EXPECT_EQ(Cell(rows, 1, "Label49"), "22.1E-01");
  for (const auto& [column, digits] : {std::pair{"perdita_ritorno_da_db", "11.0552"},
                                       {"perdita_ritorno_f_db", "55.3052"},
                                       {"perdita_ritorno_a_db", "10.3328"},
                                       {"attenuazione_2f_db", "41.6772"},
                                       {"vc1_picco_v", "56.2692"},
                                       {"ic_picco_a", "2.21339"}}) {
    EXPECT_EQ(Cell(rows, 1, column).substr(0, 7), digits) << column;
  }
  // A cell with a comma goes out quoted.
  EXPECT_NE(run.out.find(",\"1,5\","), std::string::npos) << run.out;
}

TEST(CsvBatch, AllGoodRowsAreStatusZero) {
  const ProgramRun run = RunCli({"--csv", "-"}, "f,rl,cl\n144,5.5,-118\n145,5.5,-118\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadCsv(run.out).size(), 3u);
}

// A file that cannot be read, or whose header names no known column: status 3, the reason
// naming the file, nothing on standard output.
TEST(CsvBatch, UnreadableInputIsAnInputOutputError) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string bad_header = folder.filePath("bad_header.csv").toStdString();
  std::ofstream(bad_header) << "modello,frequenza\nparallelo,144\n";
  // A header of one long name: the message quotes its first 40 characters only.
  const std::string long_header = folder.filePath("long_header.csv").toStdString();
  std::ofstream(long_header) << std::string(5000, 'f') << "\n144\n";
  const std::string missing = folder.filePath("assente.csv").toStdString();
  const std::string directory = folder.path().toStdString();
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c : {Case{missing, "il file non esiste"}, Case{directory, "è una cartella"},
                        Case{bad_header, "colonna sconosciuta «frequenza»"},
                        Case{long_header, "colonna sconosciuta «" + std::string(40, 'f') + "…»"}}) {
    const ProgramRun run = RunCli({"--csv", QString::fromStdString(c.path)});
    EXPECT_EQ(run.status, 3) << c.path;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("«" + c.path + "»"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 600u) << run.err;
  }
}

}  // namespace
}  // namespace brevanto::testing
