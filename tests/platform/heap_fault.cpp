// A Windows program for the test of the Wine wrapper's heap checks: frees a block of the
// process heap once and asks HeapValidate about a block of no heap ("clean"), or frees the
// block twice ("double-free"). Wine's heap checks warn of both; the program itself exits 0
// either way, so only the wrapper can make it fail, and must do so for the second free only.
#include <windows.h>

#include <cstring>

int main(int argc, char** argv) {
    HANDLE heap = GetProcessHeap();
    void* block = HeapAlloc(heap, 0, 32);
    HeapFree(heap, 0, block);
    static char notAHeapBlock[64];
    if (HeapValidate(heap, 0, notAHeapBlock + 32)) return 1;
    if (argc > 1 && std::strcmp(argv[1], "double-free") == 0) {
        HeapFree(heap, 0, block);
    }
    return 0;
}
