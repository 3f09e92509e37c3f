// The 21 grids from which the tilt jumper lays its platforms: rows rise from row 0,
// each row has a number of cells, and the gaps, the sideways lean per row and the
// range of the random start x go with each grid (all at half their value on
// screen).
#pragma once

struct JumpRowRun {
    int first = 0, last = -1;       // rows first ... last
    const char* columns = nullptr;  // the columns that hold a platform, as digits
};

struct JumpPattern {
    int matrixWidth;   // rows
    int matrixHeight;  // cells per row
    float matrixDisX, matrixDisY, matrixDisOffX, matrixRandomMax;
    JumpRowRun runs[14];
};

inline constexpr int kJumpPatternCount = 21;
extern const JumpPattern kJumpPatterns[kJumpPatternCount];

// 1 when the cell of the pattern holds a platform, else 0.
int getMatrixInfo(int pattern, int row, int column);
