#include "filter/SjisToEucJp.h"

bool CSjisToEucJp::Open() {
  m_status = U_ZERO_ERROR;
  m_shiftJis.adoptInstead(ucnv_open("shift_jis", &m_status));
  m_eucJp.adoptInstead(ucnv_open("euc-jp", &m_status));
  return U_SUCCESS(m_status);
}

bool CSjisToEucJp::Convert(const char* chunk, std::size_t bytes) {
  m_outputBytes = 0;
  UChar* target = m_text.data();
  const char* source = chunk;
  ucnv_resetToUnicode(m_shiftJis.getAlias());
  ucnv_toUnicode(m_shiftJis.getAlias(), &target, target + m_text.size(), &source, chunk + bytes,
                 m_offsets.data(), true, &m_status);
  if (U_FAILURE(m_status)) return false;
  const int32_t units = static_cast<int32_t>(target - m_text.data());
  RestoreControlCodes(chunk, units);
  const int32_t written = ucnv_fromUChars(m_eucJp.getAlias(), m_output.data(),
                                          static_cast<int32_t>(m_output.size()), m_text.data(),
                                          units, &m_status);
  if (U_FAILURE(m_status)) return false;
  m_outputBytes = static_cast<std::size_t>(written);
  return true;
}

// ICU's "shift_jis" table comes from IBM's, which exchanges the control codes
// 1A, 1C and 7F; they are single bytes in Shift-JIS and pass through as they
// are. The offsets tell them apart from the substitute for an invalid byte.
void CSjisToEucJp::RestoreControlCodes(const char* chunk, int32_t units) {
  for (int32_t i = 0; i < units; ++i) {
    if (m_offsets[i] < 0) continue;
    const unsigned char b = static_cast<unsigned char>(chunk[m_offsets[i]]);
    if (b == 0x1A || b == 0x1C || b == 0x7F) m_text[i] = b;
  }
}
