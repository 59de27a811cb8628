// Arbitrary bytes as a CPT file: the reader must neither crash nor hang nor
// read outside its arrays, and every value it derives must be finite or
// blank (never an infinity), with zones 0 to 9.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "legacy/core/cpt/cpt_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CptProfile p;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const CptReadOutcome read = ReadCptRows(bytes, p);
  if (read.rows != p.RowCount || p.RowCount < 0 || p.RowCount > kMaxCptRows) std::abort();
  DeriveCptColumns(p);
  for (int i = 1; i <= p.RowCount; ++i) {
    for (double v : {p.Depth[i], p.Qc[i], p.Fs[i], p.U[i]}) {
      if (!std::isfinite(v)) std::abort();
    }
    for (double v : {p.Qt[i], p.Rf[i], p.Sv[i], p.U0[i], p.SvEff[i], p.Qt1[i], p.Fr[i], p.Ic[i],
                     p.Qtn[i], p.Vs[i]}) {
      if (std::isinf(v)) std::abort();
    }
    if (p.Sbtn[i] < 0 || p.Sbtn[i] > 9) std::abort();
  }
  (void)CptFileTitle(bytes);
  return 0;
}
