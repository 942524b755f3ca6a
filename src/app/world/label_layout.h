#pragma once
// LabelLayout: where the street's floating labels go on the screen so that none covers another.
//
// The street view hands over blocks in the order of their importance — the rising popups
// first, then the signs on their boards, the waiting customers (the one the ready bowl is meant
// for at their head), the seller, the neighbours and the passers-by. A block is a stack of pieces hung from
// one point of the screen: a figure's name just over the head, its patience bar above it and
// its speech bubble on top, or a sign's text centred on its board. Each block in turn takes the
// nearest free place: where it hangs, else lifted a little or moved a little aside (a figure's
// labels only; signs stay on their boards). A block that finds no place first lets go of its
// droppable top piece (a waiting customer's bubble: the cards row carries every order), and
// is left out when even that does not fit — as is anything that would stand past the edge of
// the view or under one of the screen's own panels. The result is the same for the same input,
// so still figures keep their labels still from frame to frame.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class LabelLayout {
public:
    struct Piece {
        QSizeF size;
        bool droppable = false;  // may be left out so that the rest fits (only the top piece)
    };
    struct Block {
        QPointF at;                 // the point it hangs from, in screen pixels
        std::vector<Piece> pieces;  // bottom to top
        bool centred = false;       // centred on its point (a sign) instead of standing on it
        bool movable = true;        // may be lifted or moved aside
    };
    // Where each piece of a block ended up; an empty rectangle when it is not shown.
    using Placed = std::vector<QRectF>;

    // The gap between a block's pieces, and the step of the lifts and the side moves.
    explicit LabelLayout(double gap = 3, double step = 12) : _gap(gap), _step(step) {}

    // Lays out the blocks in the given order within view, keeping clear of covered; the movable
    // ones (the figures' labels) also keep clear of kept_free (the marker over a customer),
    // which the signs fixed on their boards may cross.
    std::vector<Placed> place(const std::vector<Block>& blocks, const QRectF& view, const std::vector<QRectF>& covered,
                              const std::vector<QRectF>& kept_free = {}) const;

private:
    // The pieces stacked from the block's point, moved by offset; the first `count` pieces.
    Placed _stack(const Block& b, std::size_t count, QPointF offset) const;

    double _gap, _step;
};
