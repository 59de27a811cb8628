#pragma once
// What the manual's tests read of a PDF file: the page count its page tree
// states, and the text of each page as a reader's tool reads it.
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// The text of every page as poppler's pdftotext reads it, in the order the
// text was written; none, and `error` saying why, where it cannot be read.
inline std::vector<std::string> PdfPageTexts(const std::string& pdf, std::string& error) {
  const std::string command = "pdftotext -raw -enc UTF-8 \"" + pdf + "\" - 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string all;
  if (pipe) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) all.append(buffer, n);
  }
  const int status = pipe ? ::pclose(pipe.release()) : -1;
  if (status != 0) {
    error = "\"" + command + "\" failed (" + all.substr(0, 300) +
            "); scripts/install-deps.sh installs pdftotext (poppler-utils)";
    return {};
  }
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
    pages.push_back(all.substr(from, ff - from));
  return pages;
}
