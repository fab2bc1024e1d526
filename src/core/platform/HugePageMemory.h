#pragma once

#include <cstddef>

// Anonymous memory for large stores that are filled once (the packed metadata of a project). Regions
// of a few MiB are aligned to and advised for transparent huge pages, so filling them takes one page
// fault per 2 MiB instead of one per 4 KiB; on a virtual machine each fault costs about as much as
// the page's contents took to read. Smaller regions get all their pages at once.
namespace HugePageMemory {

constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

// Throws std::bad_alloc when the system has no memory left.
char* Map(std::size_t bytes);
void Unmap(char* memory, std::size_t bytes);
// Asks for huge pages for the whole 2 MiB pages within [memory, memory + bytes); nothing where the
// system does not offer them.
void AdviseHuge(void* memory, std::size_t bytes);

} // namespace HugePageMemory
