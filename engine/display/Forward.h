#pragma once
// Forward declarations of the display layer, for headers that only pass these types around.

namespace rt {

class BitmapData;
class BitmapFilter;
class DisplayObject;
class DisplayObjectContainer;
class Event;
class EventDispatcher;
class FocusEvent;
class Graphics;
class InteractiveObject;
class KeyboardEvent;
class MouseEvent;
class MovieClip;
class Painter;
class Shape;
class Sprite;
class Stage;
class TextEvent;
class Timer;
struct ColorTransform;
struct Matrix;
struct Point;
struct Rectangle;

}  // namespace rt
