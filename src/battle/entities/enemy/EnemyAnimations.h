#pragma once

// The animation ids of an enemy plane's file, for each of its two forms. The last four are optional.
namespace enemyAnimation {

constexpr int body(int form)
{
    return 4 * form;
}
constexpr int fireBack(int form)
{
    return body(form) + 1;
}
constexpr int fireFront(int form)
{
    return body(form) + 2;
}
constexpr int formChange(int form)
{
    return body(form) + 3;
}
constexpr int volleyStart(int form)
{
    return 3 * form + 8;
}
constexpr int volleyLoop(int form)
{
    return volleyStart(form) + 1;
}
constexpr int volleyEnd(int form)
{
    return volleyStart(form) + 2;
}

} // namespace enemyAnimation
