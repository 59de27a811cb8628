#pragma once
// What the manual's tests read of a PDF file: the page count its page tree
// states.
#include <cctype>
#include <string>

// The /Count of the /Type /Pages dictionary; 0 for what is no PDF.
inline int PdfPageCount(const std::string& bytes) {
  if (bytes.rfind("%PDF-", 0) != 0) return 0;
  for (std::size_t at = bytes.find("/Type /Pages"); at != std::string::npos;
       at = bytes.find("/Type /Pages", at + 1)) {
    const std::size_t end = bytes.find(">>", at);
    const std::size_t count = bytes.find("/Count", at);
    if (count == std::string::npos || count > end) continue;
    std::size_t i = count + 6;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    int pages = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i])))
      pages = pages * 10 + (bytes[i++] - '0');
    return pages;
  }
  return 0;
}
