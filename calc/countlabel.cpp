#include "calc/countlabel.h"

QSize CountLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize CountLabel::minimumSizeHint() const
{
    return minimumSize();
}
