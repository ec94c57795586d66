import { afterEach, describe, expect, it, vi } from 'vitest';
import { render, screen } from '@testing-library/react';
import { useState } from 'react';
import userEvent from '@testing-library/user-event';
import { CLIENT_EXCEPTION_TEXT, ErrorBoundary, ErrorPage, statusTitle } from './ErrorPage.tsx';

afterEach(() => vi.restoreAllMocks());

describe('error page', () => {
  it.each([
    [400, 'Bad Request'],
    [404, 'This page could not be found'],
    [405, 'Method Not Allowed'],
    [500, 'Internal Server Error'],
    [418, 'An unexpected error has occurred'],
  ])('%i reads %s', (code, title) => {
    expect(statusTitle(code)).toBe(title);
  });

  it('names the status in the document title while shown', () => {
    const { unmount } = render(<ErrorPage statusCode={404} />);
    expect(screen.getByText('404')).toBeInTheDocument();
    expect(document.title).toBe('404: This page could not be found');
    unmount();
    expect(document.title).toBe('Dravelin Ostrik1');
  });

  it('shows the client-side exception page for a page that throws, until the route changes', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    function Broken(): never {
      throw new Error('boom');
    }
    function Host() {
      const [route, setRoute] = useState('/a');
      return (
        <>
          <button onClick={() => setRoute('/b')}>next</button>
          <ErrorBoundary resetKey={route}>{route === '/a' ? <Broken /> : <p>page b</p>}</ErrorBoundary>
        </>
      );
    }
    render(<Host />);
    expect(screen.getByText(CLIENT_EXCEPTION_TEXT)).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'next' }));
    expect(screen.getByText('page b')).toBeInTheDocument();
  });
});
