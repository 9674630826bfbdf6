#pragma once

/// What the figures of the effective resistance are drawn for. It decides their pens, their fonts and the logical unit
/// for which these are sized.
enum class FigureMode {
    Screen = 0,  ///< In colour; twips.
    Print = 1,   ///< In black; twips, with y upwards.
    Word = 2,    ///< In colour; dots of a picture, with y downwards.
};
