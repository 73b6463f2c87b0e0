/** •`‚¯‚é‚à‚Ì */
public interface Drawable {
  /** •`‚­ */
  void draw();
}
